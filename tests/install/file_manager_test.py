#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
# SPDX-License-Identifier: GPL-2.0-or-later
"""The menu entries an installation gives the desktop and its file managers, as they read them: the
menu entry takes a folder (%f) but names no MimeType, so installing the tool never makes it the opener
of folders; Dolphin's service menu and Nemo's actions offer "Premenovať v Kodrava 2" on folders, and
their command, expanded as each file manager expands it, opens the window on that folder.

Usage: file_manager_test.py BUILD_TREE INSTALL_PREFIX KODRAVA2"""

import configparser
import os
import shlex
import subprocess
import sys
import tempfile

SLOVAK_NAME = "Premenovať v Kodrava 2"
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def key_file(path):
    parser = configparser.ConfigParser(interpolation=None, strict=True, delimiters=("=",),
                                       comment_prefixes=("#",))
    parser.optionxform = str  # keys keep their letter case: Name[sk], MimeType
    with open(path, encoding="utf-8") as f:
        parser.read_file(f)
    return parser


def opens_the_window_on(command, tool, folder, home):
    """Runs the expanded command with the built tool in place of the installed one, without a display:
    the window's own start then says it has none, which only a readable folder reaches."""
    check(command[0] == f"{prefix}/bin/kodrava2", f"runs {command[0]}, not the installed tool")
    env = dict(os.environ, KODRAVA_HOME=home, HOME=home, XDG_CONFIG_HOME=home, XDG_STATE_HOME=home,
               DISPLAY="", WAYLAND_DISPLAY="", QT_QPA_PLATFORM="", LANG="C.UTF-8", LC_ALL="")
    done = subprocess.run([tool, *command[1:]], env=env, cwd="/", capture_output=True, text=True)
    return done.returncode == 2 and "no display to open the window on" in done.stderr, done.stderr


def main_entry(path):
    entry = key_file(path)
    for group in entry.sections():
        # Without it the desktop lists the tool among the openers of folders, and may take it as theirs.
        check("MimeType" not in entry[group], f"{path}: [{group}] names a MimeType")
    check(shlex.split(entry["Desktop Entry"]["Exec"]) == [f"{prefix}/bin/kodrava2", "%f"],
          f"{path}: Exec is {entry['Desktop Entry']['Exec']!r}")


def dolphin_menu(path, tool, folder, home):
    menu = key_file(path)
    top = menu["Desktop Entry"]
    check(top.get("Type") == "Service", f"{path}: Type {top.get('Type')!r}")
    check(top.get("MimeType") == "inode/directory;", f"{path}: MimeType {top.get('MimeType')!r}")
    actions = [a for a in top.get("Actions", "").split(";") if a]
    check(len(actions) == 1, f"{path}: actions {actions}")
    for action in actions:
        group = menu[f"Desktop Action {action}"]
        check(group.get("Name[sk]") == SLOVAK_NAME, f"{path}: {action} is named {group.get('Name[sk]')!r}")
        # KIO gives %f to the program as one argument, whatever the folder's name holds.
        command = [folder if word == "%f" else word for word in shlex.split(group["Exec"])]
        opened, err = opens_the_window_on(command, tool, folder, home)
        check(opened, f"{path}: {action} does not open the window on the folder: {err}")


def nemo_action(path, tool, folder, home, selection, extensions, token):
    """An action on one selected folder (%F, the selection's path) or on the empty space of the folder
    shown (%P, that folder's path)."""
    action = key_file(path)["Nemo Action"]
    check(action.get("Name[sk]") == SLOVAK_NAME, f"{path}: named {action.get('Name[sk]')!r}")
    check(action.get("Selection") == selection, f"{path}: Selection {action.get('Selection')!r}")
    check(action.get("Extensions") == extensions, f"{path}: Extensions {action.get('Extensions')!r}")
    check(token in action["Exec"], f"{path}: Exec {action['Exec']!r} takes no {token}")
    # Nemo puts the path in place of the token, in the quotes Quote names, then splits the line as a
    # shell would.
    quote = {"double": '"', "single": "'"}.get(action.get("Quote"), "")
    command = shlex.split(action["Exec"].replace(token, quote + folder + quote))
    opened, err = opens_the_window_on(command, tool, folder, home)
    check(opened, f"{path}: does not open the window on the folder: {err}")


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    build, prefix, tool = os.path.abspath(sys.argv[1]), sys.argv[2], os.path.abspath(sys.argv[3])
    with tempfile.TemporaryDirectory(prefix="kd2-file-managers-") as work:
        home = os.path.join(work, "home")
        subprocess.run([tool, "install-support-files"], env=dict(os.environ, KODRAVA_HOME=home),
                       check=True, capture_output=True)
        # A name as users give folders: blanks and letters beyond ASCII.
        folder = os.path.join(work, "Dovolenka v Tatrách")
        os.mkdir(folder)
        main_entry(os.path.join(build, "share/applications/kodrava2.desktop"))
        dolphin_menu(os.path.join(build, "share/kio/servicemenus/kodrava2.desktop"), tool, folder, home)
        actions = os.path.join(build, "share/nemo/actions")
        nemo_action(os.path.join(actions, "kodrava2.nemo_action"), tool, folder, home, "s", "dir;", "%F")
        nemo_action(os.path.join(actions, "kodrava2-here.nemo_action"), tool, folder, home, "none", "any;",
                    "%P")
    for failure in failures:
        print(f"FAIL: {failure}")
    sys.exit(1 if failures else 0)
