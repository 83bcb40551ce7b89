#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
# SPDX-License-Identifier: GPL-2.0-or-later
"""The shells' completions of kodrava2, each driven as its shell drives it on a Tab: bash's function
called with COMP_WORDS, COMP_CWORD, COMP_LINE and COMP_POINT set, after bash-completion's own library,
as bash-completion's tests do; zsh's through compinit in an interactive zsh on a pseudo-terminal;
fish's with `complete -C`. Each offers exactly the verbs and the options per verb that the built
tool's parser has (read from its --help), the values of --order, folders for DIR and register files
for FILE. Each file also passes its shell's syntax check.

Usage: completion_test.py KODRAVA2 BASH_FILE ZSH_FILE FISH_FILE"""

import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SKIP = 77

ORDERS = {"name", "taken", "modified"}

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


# Set by main to folders of the test's own: neither the tool nor a shell reads or writes the tester's.
SCRATCH_HOME = None


def english(env=None):
    env = dict(env or os.environ, LANG="C.UTF-8", HOME=SCRATCH_HOME,
               XDG_CONFIG_HOME=os.path.join(SCRATCH_HOME, "config"),
               XDG_DATA_HOME=os.path.join(SCRATCH_HOME, "data"),
               XDG_STATE_HOME=os.path.join(SCRATCH_HOME, "state"),
               XDG_CACHE_HOME=os.path.join(SCRATCH_HOME, "cache"))
    for name in ("LC_ALL", "LC_MESSAGES", "LANGUAGE", "BASH_COMPLETION_USER_DIR", "KODRAVA_STATE"):
        env.pop(name, None)
    return env


def section(text, title):
    """The names of a section of the parser's help: verbs, or the options' long names."""
    names, inside = [], False
    for line in text.splitlines():
        if line == title + ":":
            inside = True
        elif inside and not line.strip():
            break
        elif inside:
            found = re.match(r"  (?:-\w,)?(--[a-z][a-z-]*|[a-z][a-z-]*)\b", line)
            if found:
                names.append(found.group(1))
    return set(names)


def parser_words(tool, home):
    """{verb: the options it takes}, "" for the words before any verb: its options and verbs."""
    env = english(dict(os.environ, KODRAVA_HOME=home))

    def help_of(*words):
        done = subprocess.run([tool, *words, "--help"], env=env, capture_output=True, text=True)
        return done.stdout if done.returncode == 0 else None

    top = help_of()
    words = {"": section(top, "Options") | section(top, "Subcommands")}
    for verb in section(top, "Subcommands"):
        words[verb] = section(help_of(verb), "Options")
    return words


def compare(shell, verb, offered, parser):
    missing = parser.get(verb, set()) - offered
    extra = offered - parser.get(verb, set())
    where = f"{shell}: kodrava2 {verb}".rstrip()
    check(not missing, f"{where}: the parser has {sorted(missing)}, not offered")
    check(not extra, f"{where}: offers {sorted(extra)}, which the parser lacks")


# ---- the shells, each completing one command line in the scratch folder ------------------------


def bash_completes(line, files, cwd):
    driver = r"""
source /usr/share/bash-completion/bash_completion
source "$1"
COMP_LINE=$2
COMP_POINT=${#COMP_LINE}
read -ra COMP_WORDS <<<"$COMP_LINE"
[[ $COMP_LINE == *' ' ]] && COMP_WORDS+=('')
COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
function=$(complete -p kodrava2 | sed -E 's/.*-F ([^ ]+).*/\1/')
"$function" kodrava2 "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
((${#COMPREPLY[@]} == 0)) || printf '%s\n' "${COMPREPLY[@]}"
"""
    done = subprocess.run(["bash", "--norc", "--noprofile", "-c", driver, "bash", files["bash"], line],
                          cwd=cwd, env=english(), capture_output=True, text=True, timeout=60)
    check(done.returncode == 0, f"bash: {line!r} failed: {done.stderr}")
    return done.stdout.splitlines()


def zsh_completes(line, files, cwd):
    out = os.path.join(cwd, "..", "zsh-matches")
    if os.path.exists(out):
        os.remove(out)
    # compinit finds the completion by its name, _kodrava2, in a folder of fpath.
    folder = os.path.join(cwd, "..", "zsh-functions")
    os.makedirs(folder, exist_ok=True)
    shutil.copy(files["zsh"], os.path.join(folder, "_kodrava2"))
    subprocess.run(["zsh", "-f", os.path.join(HERE, "zsh_capture.zsh"), folder, line, out], cwd=cwd,
                   env=english(), capture_output=True, timeout=60)
    with open(out, encoding="utf-8") as f:
        matches = f.read().splitlines()
    check("<done>" in matches, f"zsh: {line!r} did not finish")
    return [m for m in matches if m and m != "<done>"]


def fish_completes(line, files, cwd):
    done = subprocess.run(["fish", "--no-config", "-c", 'source $argv[1]; complete -C $argv[2]',
                           files["fish"], line], cwd=cwd, env=english(), capture_output=True,
                          text=True, timeout=60)
    check(done.returncode == 0, f"fish: {line!r} failed: {done.stderr}")
    return [m.split("\t")[0] for m in done.stdout.splitlines()]


SHELLS = {"bash": bash_completes, "zsh": zsh_completes, "fish": fish_completes}


def offered(shell, line, files, cwd):
    # A folder is offered as "Fotky" or "Fotky/", as each shell shows it.
    return {m.rstrip("/") for m in SHELLS[shell](line, files, cwd)}


def syntax(shell, path):
    command = {"bash": ["bash", "-n", path], "zsh": ["zsh", "-n", path],
               "fish": ["fish", "--no-execute", path]}[shell]
    done = subprocess.run(command, capture_output=True, text=True)
    check(done.returncode == 0, f"{shell}: {path} is no valid script: {done.stderr}")


def main(tool, files):
    missing = [s for s in ("bash", "zsh", "fish") if shutil.which(s) is None]
    if missing or not os.path.exists("/usr/share/bash-completion/bash_completion"):
        print(f"SKIP: not installed: {missing or 'bash-completion'}")
        return SKIP
    global SCRATCH_HOME
    with tempfile.TemporaryDirectory(prefix="kd2-completion-") as work:
        SCRATCH_HOME = os.path.join(work, "user")
        os.mkdir(SCRATCH_HOME)
        home = os.path.join(work, "home")
        # What the user's folder holds: a folder, register files of both extensions, another file.
        cwd = os.path.join(work, "here")
        os.makedirs(os.path.join(cwd, "Fotky"))
        for name in ("leto.kd2", "STARE.REG", "poznamky.txt"):
            open(os.path.join(cwd, name), "w").close()
        parser = parser_words(tool, home)
        verbs = {w for w in parser[""] if not w.startswith("-")}
        folders, registers = {"Fotky"}, {"Fotky", "leto.kd2", "STARE.REG"}
        for shell in SHELLS:
            syntax(shell, files[shell])
            # The words before a verb: the verbs and a folder, or the options.
            first = offered(shell, "kodrava2 ", files, cwd)
            check(first == verbs | folders, f"{shell}: kodrava2 offers {sorted(first)}")
            compare(shell, "", offered(shell, "kodrava2 -", files, cwd) | (first - folders), parser)
            for verb in sorted(verbs):
                compare(shell, verb, offered(shell, f"kodrava2 {verb} --", files, cwd), parser)
            cases = [
                ("kodrava2 plan ", folders),
                ("kodrava2 run ", folders),
                ("kodrava2 plan --order ", ORDERS),
                ("kodrava2 run --order t", {"taken"}),
                ("kodrava2 run --register ", registers),
                ("kodrava2 run --resume ", registers),
                ("kodrava2 undo ", registers),
                ("kodrava2 undo --resume ", registers),
                ("kodrava2 plan --base ", set()),
                ("kodrava2 Fotky ", set()),
            ]
            for line, wanted in cases:
                got = offered(shell, line, files, cwd)
                check(got == wanted, f"{shell}: {line!r} offers {sorted(got)}, not {sorted(wanted)}")
    for failure in failures:
        print(f"FAIL: {failure}")
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    tool, bash, zsh, fish = (os.path.abspath(p) for p in sys.argv[1:])
    sys.exit(main(tool, {"bash": bash, "zsh": zsh, "fish": fish}))
