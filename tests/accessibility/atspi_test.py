#!/usr/bin/python3
"""Drives the real windows of kodrava2 from outside over AT-SPI, as a screen reader or a voice-control
tool does: each control kind through its accessible action or interface (Toggle, Press, set text, set
value, select a row), then the model's effect as the user would meet it.

Usage: atspi_test.py KODRAVA2 SAMPLE_FILES_SCRIPT SCENARIO

It starts its own X server (Xvfb -displayfd, so parallel runs never share a display) and its own
session bus, and exits 77 (a skip) only where one of them cannot be started."""

import os
import select
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
TIMEOUT = 20  # seconds any one condition may take


def skip(why):
    print(f"SKIP: {why}")
    sys.exit(SKIP)


def start_display():
    """Starts Xvfb on a free display and returns (process, ":N")."""
    if shutil.which("Xvfb") is None:
        skip("no Xvfb")
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                             "-nolisten", "tcp"], pass_fds=(write_end,), stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    deadline = time.monotonic() + TIMEOUT
    while not number.endswith(b"\n") and time.monotonic() < deadline:
        ready, _, _ = select.select([read_end], [], [], 0.5)
        if ready:
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
    os.close(read_end)
    if not number.strip():
        xvfb.kill()
        skip("Xvfb did not start")
    return xvfb, ":" + number.decode().strip()


def outer(argv):
    if shutil.which("dbus-run-session") is None:
        skip("no dbus-run-session")
    xvfb, display = start_display()
    env = dict(os.environ, DISPLAY=display, KD2_ATSPI_INNER="1")
    env.pop("WAYLAND_DISPLAY", None)
    try:
        return subprocess.run(["dbus-run-session", "--", sys.executable, __file__, *argv], env=env,
                              timeout=180).returncode
    finally:
        xvfb.terminate()
        xvfb.wait()


# ---- what runs inside the session -------------------------------------------------------------


def accessibility_bus_up():
    """Whether the session bus answers for the accessibility bus (at-spi-bus-launcher)."""
    try:
        from gi.repository import Gio, GLib
        bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                      GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 10000, None)
        return True
    except Exception as e:  # the bus or its launcher cannot start here
        print(f"accessibility bus: {e}")
        return False


def wait(condition, what, timeout=TIMEOUT, seen=None):
    """Waits until condition() gives a true value and returns it; fails after the timeout, telling
    what seen() shows then."""
    deadline = time.monotonic() + timeout
    last_error = None
    while time.monotonic() < deadline:
        try:
            value = condition()
            if value:
                return value
        except Exception as e:  # an object may go away or not exist yet while the window changes
            last_error = e
        time.sleep(0.05)
    detail = f" ({last_error})" if last_error else ""
    if seen is not None:
        detail += f"; seen: {seen()!r}"
    raise AssertionError(f"timed out waiting for {what}{detail}")


class Desktop:
    def __init__(self, pyatspi):
        self.at = pyatspi

    def app(self):
        desktop = self.at.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            a = desktop.getChildAtIndex(i)
            if a is not None and (a.name or "") == "kodrava2":
                return a
        return None

    def window(self, role, name):
        """The tool's showing window of that role and name."""
        def find():
            app = self.app()
            if app is None:
                return None
            for i in range(app.childCount):
                w = app.getChildAtIndex(i)
                if w is not None and w.getRoleName() == role and w.name == name and self.showing(w):
                    return w
            return None
        return wait(find, f"the {role} {name!r}")

    def window_gone(self, role, name):
        def gone():
            app = self.app()
            return all(not (w.getRoleName() == role and w.name == name and self.showing(w))
                       for w in (app.getChildAtIndex(i) for i in range(app.childCount)) if w is not None)
        wait(gone, f"the {role} {name!r} to close")

    def showing(self, acc):
        return acc.getState().contains(self.at.STATE_SHOWING)

    def states(self, acc):
        return {self.at.stateToString(s) for s in acc.getState().getStates()}

    def find(self, root, role, name=None, match=None, waiting=True):
        """The first control under root of that role whose name is `name` (or passes `match`); waits
        for it to appear unless `waiting` is false, when it may give None."""
        def search():
            todo = [root]
            while todo:
                acc = todo.pop(0)
                if acc is None:
                    continue
                if acc.getRoleName() == role and (name is None or acc.name == name) and \
                        (match is None or match(acc)):
                    return acc
                # Rows are searched only when a row is asked for.
                if acc.getRoleName() in ("list", "tree") and role not in ("list item", "label"):
                    continue
                todo.extend(acc.getChildAtIndex(i) for i in range(acc.childCount))
            return None
        return wait(search, f"a {role} {name!r}") if waiting else search()

    def act(self, acc, *names):
        """Runs the control's accessible action of one of those names."""
        action = acc.queryAction()
        offered = [action.getName(i) for i in range(action.nActions)]
        for i, offered_name in enumerate(offered):
            if offered_name.lower() in names:
                action.doAction(i)
                return
        raise AssertionError(f"{acc.getRoleName()} {acc.name!r} offers no {names}, only {offered}")

    def press(self, acc):
        self.act(acc, "press", "click")

    def toggle(self, acc):
        self.act(acc, "toggle", "press", "click")


def select_row(acc, row):
    """Selects a list's row as assistive technology does."""
    try:
        acc.querySelection().selectChild(row)
    except NotImplementedError:
        acc.queryTable().addRowSelection(row)


def selected_rows(acc):
    """The rows a list tells as selected."""
    return list(acc.queryTable().getSelectedRows())


def settings_lines(home):
    with open(os.path.join(home, "kd2.sys"), "rb") as f:
        return f.read().decode("utf-8").split("\r\n")


def wait_settings(home, wanted):
    """Waits until kd2.sys holds the wanted lines, {index: text}."""
    def written():
        lines = settings_lines(home)
        return all(len(lines) > i and lines[i] == text for i, text in wanted.items())
    wait(written, f"kd2.sys lines {wanted}")


def status_bar(d, window, panels):
    bar = d.find(window, "status bar")
    assert bar.childCount == panels, f"the status bar has {bar.childCount} panels, not {panels}"
    return bar


def open_side_window(d, main, button, role_name):
    d.press(d.find(main, "push button", button))
    return d.window("dialog", role_name)


# ---- scenarios ----------------------------------------------------------------------------------


def viewer_options(d, main, home):
    viewer = open_side_window(d, main, "Prehliadač", "Prezerač obrázkov Kodrava Image View")
    bar = status_bar(d, viewer, 5)
    speed = d.find(viewer, "check box", "Speed load")
    d.toggle(speed)
    wait(lambda: "checked" not in d.states(speed), "'Speed load' unchecked")
    # Its off action ran: the panel that tells the option is raised.
    wait(lambda: bar.getChildAtIndex(3).description == "Vypnuté", "the SPEED panel raised")
    d.toggle(d.find(viewer, "check box", "Auto Zoom"))
    centre = d.find(viewer, "check box", "Centrovať")
    # The zoom's off action disables and unchecks "Centrovať".
    wait(lambda: "enabled" not in d.states(centre) and "checked" not in d.states(centre),
         "'Centrovať' disabled and unchecked")
    d.press(d.find(viewer, "push button", "Koniec"))
    d.window_gone("dialog", "Prezerač obrázkov Kodrava Image View")
    wait_settings(home, {10: "False", 11: "False", 12: "False"})


def viewer_list(d, main, home):
    viewer = open_side_window(d, main, "Prehliadač", "Prezerač obrázkov Kodrava Image View")
    files = d.find(viewer, "list", "Súbory")
    wait(lambda: files.childCount == 12, "the list to tell its twelve rows", seen=lambda: files.childCount)
    picture = d.find(viewer, "image")
    assert picture.name == "Obrázok", picture.name
    select_row(files, 1)
    wait(lambda: picture.name == "IMG_0002.JPG", "the second picture shown")
    wait(lambda: selected_rows(files) == [1], "the list to tell its selected row")
    # The extension box's text, set from outside, is the mask: the list is read again.
    box = d.find(viewer, "combo box", match=lambda a: a.description == "Prípona súboru.")
    d.find(box, "text").queryEditableText().setTextContents("wav")
    wait(lambda: files.childCount == 2, "the list read again for *.wav")
    wait(lambda: picture.name == "IMG_0002.JPG", "the picture kept")


def player(d, main, home):
    window = open_side_window(d, main, "Prehráveč Wav súborov.", "Prehrávač Kodrava Wav")
    link = d.find(window, "check box", "Choď na + Play")
    d.toggle(link)
    wait(lambda: "checked" in d.states(link), "'Choď na + Play' checked")
    files = d.find(window, "list", "Súbory WAV")
    rows = wait(lambda: (lambda names: names if "Zvonenie.wav" in names else None)(row_names(files)),
                "the recordings listed", seen=lambda: row_names(files))
    select_row(files, rows.index("Zvonenie.wav"))
    d.press(d.find(window, "push button", "Vyber zo zoznamu >"))
    wait(lambda: d.find(window, "label", match=lambda a: (a.name or "").endswith("/Zvonenie.wav"), waiting=False),
         "the chosen file's path on the file label")
    wait(lambda: d.find(window, "label", "1:35", waiting=False), "the length 1:35")
    play = d.find(window, "push button", "Play")
    wait(lambda: "enabled" in d.states(play), "'Play' enabled")
    status = d.find(window, "label", "Stop")
    d.press(play)
    wait(lambda: status.description == "nesvieti", "the Stop lamp out while playing")
    d.press(d.find(window, "push button", "Koniec"))
    d.window_gone("dialog", "Prehrávač Kodrava Wav")
    wait_settings(home, {13: "True"})


def row_names(acc):
    return [acc.getChildAtIndex(i).name for i in range(acc.childCount)]


def register_rows(d, main):
    return row_names(d.find(main, "list", "Register"))


def main_inputs(d, main, home):
    status_bar(d, main, 5)
    d.find(main, "text", "Nové meno súboru").queryEditableText().setTextContents("Foto")
    refresh = d.find(main, "push button", "Obnoviť")
    wait(lambda: "enabled" in d.states(refresh), "'Obnoviť' enabled by the new name")
    spin = d.find(main, "spin button", "Počiatočný index").queryValue()
    assert (spin.minimumValue, spin.maximumValue) == (0, 9999), (spin.minimumValue, spin.maximumValue)
    spin.currentValue = 5
    d.press(refresh)
    wait(lambda: "IMG_0001.JPG >>> Foto05.JPG" in register_rows(d, main), "the plan with Foto05.JPG",
         seen=lambda: register_rows(d, main)[:3])
    wait(lambda: "enabled" not in d.states(refresh), "'Obnoviť' disabled by its own press")
    # The standard extensions' box, written from outside, then "Vybrať".
    box = d.find(main, "combo box", match=lambda a: a.description == "Ponuka štandartních prípon")
    d.find(box, "text").queryEditableText().setTextContents("wav")
    d.press(d.find(main, "push button", "Vybrať"))
    wait(lambda: "Zvonenie.wav >>> Foto6.wav" in register_rows(d, main), "the plan of the WAV files",
         seen=lambda: register_rows(d, main)[:3])
    # The file list tells the row selected from outside.
    files = d.find(main, "list", "Výpis súborov ktoré sa spracujú")
    select_row(files, 1)
    wait(lambda: selected_rows(files) == [1] and files.childCount == 2, "the file list's selected row",
         seen=lambda: (selected_rows(files), files.childCount))


def help_and_about(d, main, home):
    help_window = open_side_window(d, main, "Pomoc", "Nápoveda")
    protocol = d.find(help_window, "push button", "Protokol")
    d.press(protocol)
    wait(lambda: "enabled" not in d.states(protocol), "'Protokol' the shown topic")
    introduction = d.find(help_window, "push button", "Úvod")
    wait(lambda: "enabled" in d.states(introduction), "'Úvod' clickable again")
    d.press(d.find(help_window, "push button", "OK"))
    d.window_gone("dialog", "Nápoveda")
    about = open_side_window(d, main, "Autor", "Autor")
    d.press(d.find(about, "push button", "OK"))
    d.window_gone("dialog", "Autor")


SCENARIOS = {"viewer-options": viewer_options, "viewer-list": viewer_list, "player": player,
             "main-inputs": main_inputs, "help-and-about": help_and_about}


def inner(binary, sample_files, scenario):
    if not accessibility_bus_up():
        skip("the accessibility bus cannot start")
    import pyatspi
    work = tempfile.mkdtemp(prefix="kd2-atspi-")
    home, pictures = os.path.join(work, "home"), os.path.join(work, "Obrazky")
    env = dict(os.environ, KODRAVA_HOME=home, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               SDL_AUDIODRIVER="dummy", LANG="C.UTF-8")
    subprocess.run([binary, "install-support-files"], env=env, check=True, stdout=subprocess.DEVNULL)
    subprocess.run([sample_files, pictures], check=True)
    tool = subprocess.Popen([binary], cwd=pictures, env=env)
    try:
        d = Desktop(pyatspi)
        main = d.window("frame", "Kodrava 2")
        SCENARIOS[scenario](d, main, home)
        assert tool.poll() is None, "the tool ended"
        print(f"{scenario}: passed")
        return 0
    finally:
        tool.kill()
        tool.wait()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    if len(sys.argv) != 4 or sys.argv[3] not in SCENARIOS:
        sys.exit(f"usage: {sys.argv[0]} KODRAVA2 SAMPLE_FILES_SCRIPT {'|'.join(SCENARIOS)}")
    sys.argv[1:3] = [os.path.abspath(path) for path in sys.argv[1:3]]
    if os.environ.get("KD2_ATSPI_INNER"):
        sys.exit(inner(*sys.argv[1:]))
    sys.exit(outer(sys.argv[1:]))
