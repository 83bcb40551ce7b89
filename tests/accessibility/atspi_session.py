# SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
# SPDX-License-Identifier: GPL-2.0-or-later
"""What the AT-SPI tests stand on: their own X server and session bus, the accessibility bus, and
a desktop seen as assistive technology sees it. A part that cannot start makes the test a skip (77)."""

import os
import select
import shutil
import subprocess
import sys
import time

SKIP = 77
TIMEOUT = 60  # seconds any one condition may take: generous, as a loaded machine is slow to answer


def skip(why):
    print(f"SKIP: {why}")
    sys.exit(SKIP)


def start_display():
    """Starts Xvfb on a free display and returns (process, ":N")."""
    if shutil.which("Xvfb") is None:
        skip("no Xvfb")
    read_end, write_end = os.pipe()
    # Only the socket under /tmp: the abstract one is shared by every chroot on the machine, so a run
    # inside a fresh root could take the same display number and answer for ours.
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                             "-nolisten", "tcp", "-nolisten", "local"], pass_fds=(write_end,),
                            stderr=subprocess.DEVNULL)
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


def outer(script, argv):
    if shutil.which("dbus-run-session") is None:
        skip("no dbus-run-session")
    xvfb, display = start_display()
    env = dict(os.environ, DISPLAY=display, KD2_ATSPI_INNER="1")
    env.pop("WAYLAND_DISPLAY", None)
    try:
        return subprocess.run(["dbus-run-session", "--", sys.executable, script, *argv], env=env,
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
