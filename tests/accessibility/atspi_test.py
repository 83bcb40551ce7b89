#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
# SPDX-License-Identifier: GPL-2.0-or-later
"""Drives the real windows of kodrava2 from outside over AT-SPI, as a screen reader or a voice-control
tool does: each control kind through its accessible action or interface (Toggle, Press, set text, set
value, select a row), then the model's effect as the user would meet it.

Usage: atspi_test.py KODRAVA2 SAMPLE_FILES_SCRIPT SCENARIO

It starts its own X server (Xvfb -displayfd, so parallel runs never share a display) and its own
session bus, and exits 77 (a skip) only where one of them cannot be started."""

import os
import shutil
import struct
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # nothing left in the source tree
from atspi_session import (Desktop, accessibility_bus_up, open_side_window, outer, select_row,
                           selected_rows, skip, status_bar, wait, wait_settings)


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


def main_stale_plan(d, main, home):
    """A plan on screen that no longer follows the fields cannot be started."""
    status_bar(d, main, 5)
    start = d.find(main, "push button", "Štart")
    wait(lambda: "enabled" in d.states(start), "'Štart' enabled by the first plan")
    d.find(main, "text", "Nové meno súboru").queryEditableText().setTextContents("Foto")
    wait(lambda: "enabled" not in d.states(start), "'Štart' disabled by the new name")
    refresh = d.find(main, "push button", "Obnoviť")
    d.press(refresh)
    wait(lambda: "IMG_0001.JPG >>> Foto01.JPG" in register_rows(d, main), "the plan with Foto01.JPG",
         seen=lambda: register_rows(d, main)[:3])
    wait(lambda: "enabled" in d.states(start), "'Štart' enabled by the new plan")
    d.find(main, "spin button", "Počiatočný index").queryValue().currentValue = 3
    wait(lambda: "enabled" not in d.states(start), "'Štart' disabled by the new start index")


def main_undo(d, main, home):
    """A run in the window has a way back: "Späť" loads it from the journal, "Štart" puts it back."""
    status_bar(d, main, 5)
    undo = d.find(main, "menu item", "Späť")
    assert "enabled" not in d.states(undo), "'Späť' enabled with an empty journal"
    start = d.find(main, "push button", "Štart")
    wait(lambda: "enabled" in d.states(start), "'Štart' enabled by the first plan")
    d.press(start)
    wait(lambda: "IMG_0001.JPG >>> Obrazok01.JPG OK" in register_rows(d, main), "the run's marks",
         seen=lambda: register_rows(d, main)[:3])
    wait(lambda: "enabled" in d.states(undo), "'Späť' enabled by the run")
    d.press(undo)
    wait(lambda: "Obrazok01.JPG undo IMG_0001.JPG" in register_rows(d, main), "the undo plan",
         seen=lambda: register_rows(d, main)[:3])
    bar = status_bar(d, main, 5)
    wait(lambda: "UNDO" in row_names(bar), "the mode UNDO", seen=lambda: row_names(bar))
    d.press(start)
    wait(lambda: "Obrazok01.JPG undo IMG_0001.JPG OK" in register_rows(d, main), "the undo's marks",
         seen=lambda: register_rows(d, main)[:3])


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


def slow_metafile(path):
    """An enhanced metafile of 100 000 hatched ellipses over a picture of 2000 x 1500 pixels, each
    stroked 9 px wide: more than the viewer draws before it shows what it has."""
    width, height = 2000, 1500
    records = []

    def record(kind, *fields):
        records.append(struct.pack("<II%di" % len(fields), kind, 8 + 4 * len(fields), *fields))

    record(39, 1, 2, 0xE61414, 5)  # a brush hatched in a diagonal cross, selected
    record(37, 1)
    record(38, 2, 0, 9, 0, 0x1414E6)  # a pen 9 units wide, selected
    record(37, 2)
    for i in range(100000):
        record(42, -(i % 50), -(i % 37), width + i % 41, height + i % 29)
    record(14, 0, 16, 20)
    body = b"".join(records)
    header = struct.pack("<II4i4i", 1, 108, 0, 0, width, height, 0, 0, width * 2540 // 96, height * 2540 // 96)
    header += struct.pack("<IIIIHHIII", 0x464D4520, 0x10000, 108 + len(body), len(records) + 1, 3, 0, 0, 0, 0)
    header += struct.pack("<9I", 1920, 1080, 508, 286, 0, 0, 0, 508000, 286000)
    with open(path, "wb") as out:
        out.write(header + body)


def viewer_slow_metafile(d, main, home):
    slow_metafile(os.path.join(os.path.dirname(home), "Obrazky", "slow.emf"))
    viewer = open_side_window(d, main, "Prehliadač", VIEWER_NAME)
    box = d.find(viewer, "combo box", match=lambda a: a.description == "Prípona súboru.")
    d.find(box, "text").queryEditableText().setTextContents("emf")
    files = d.find(viewer, "list", "Súbory")
    wait(lambda: files.childCount == 1, "the list to tell the one metafile")
    picture = d.find(viewer, "image")
    # The window draws the picture while it answers this call: it must answer within the time the
    # accessibility client waits for a reply, or the call fails with "Did not receive a reply".
    select_row(files, 0)
    assert picture.name in ("Obrázok", "slow.emf"), picture.name
    wait(lambda: picture.name == "slow.emf", "the slow picture shown")


def open_folder(d, main, home):
    """Started as `kodrava2 FOLDER` from the folder above it, as a file manager starts it: the main
    window plans the folder's pictures and the player browses its recordings."""
    folder = os.path.join(os.path.dirname(home), "Obrazky")
    d.find(main, "label", "Pracovný adresár: " + folder)
    wait(lambda: "IMG_0001.JPG >>> Obrazok01.JPG" in register_rows(d, main), "the plan of the folder",
         seen=lambda: register_rows(d, main)[:3])
    window = open_side_window(d, main, "Prehráveč Wav súborov.", "Prehrávač Kodrava Wav")
    files = d.find(window, "list", "Súbory WAV")
    wait(lambda: "Zvonenie.wav" in row_names(files), "the folder's recordings listed",
         seen=lambda: row_names(files))


VIEWER_NAME = "Prezerač obrázkov Kodrava Image View"
SCENARIOS = {"viewer-options": viewer_options, "viewer-list": viewer_list, "player": player,
             "main-inputs": main_inputs, "main-stale-plan": main_stale_plan, "main-undo": main_undo,
             "help-and-about": help_and_about,
             "viewer-slow-metafile": viewer_slow_metafile, "open-folder": open_folder}
# Started with the folder as their only word, from the folder above it; the others in the folder.
OPENED_ON_THE_FOLDER = {"open-folder"}


def inner(binary, sample_files, scenario):
    if not accessibility_bus_up():
        skip("the accessibility bus cannot start")
    import pyatspi
    work = tempfile.mkdtemp(prefix="kd2-atspi-")
    home, pictures = os.path.join(work, "home"), os.path.join(work, "Obrazky")
    env = dict(os.environ, KODRAVA_HOME=home, KODRAVA_STATE=os.path.join(work, "journal"),
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               SDL_AUDIODRIVER="dummy", LANG="C.UTF-8")
    subprocess.run([binary, "install-support-files"], env=env, check=True, stdout=subprocess.DEVNULL)
    subprocess.run([sample_files, pictures], check=True)
    if scenario in OPENED_ON_THE_FOLDER:
        tool = subprocess.Popen([binary, pictures], cwd=work, env=env)
    else:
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
    sys.exit(outer(os.path.abspath(__file__), sys.argv[1:]))
