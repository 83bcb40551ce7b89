# SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
# SPDX-License-Identifier: GPL-2.0-or-later
# bash completion for kodrava2: its verbs and their options, the values of --order, folders for DIR and
# register files (*.kd2, and *.reg of the first version) for FILE. tests/completion keeps it in step
# with the parser.

_kodrava2_register_files() {
    _filedir '@([kK][dD]2|[rR][eE][gG])'
}

# The options a verb takes; the words before any verb take only these two.
_kodrava2_options() {
    case $1 in
    plan) echo '--base --start --ext --order --verbose --json --help' ;;
    run) echo '--base --start --ext --order --verbose --register --force --atomic --resume --no-journal --json --help' ;;
    undo) echo '--resume --last --no-journal --json --help' ;;
    history) echo '--json --help' ;;
    install-support-files) echo '--help' ;;
    *) echo '--help --version' ;;
    esac
}

_kodrava2() {
    local cur prev words cword
    _init_completion || return

    local verb='' i
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
        plan | run | undo | history | install-support-files)
            verb=${words[i]}
            break
            ;;
        esac
    done

    # The value of the option before the cursor.
    case $verb:$prev in
    plan:--order | run:--order)
        COMPREPLY=($(compgen -W 'name taken modified' -- "$cur"))
        return
        ;;
    plan:--base | plan:--start | plan:--ext | run:--base | run:--start | run:--ext)
        return # a text or a number of the user's own
        ;;
    run:--register | run:--resume)
        _kodrava2_register_files
        return
        ;;
    esac

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$(_kodrava2_options "$verb")" -- "$cur"))
        return
    fi
    case $verb in
    '')
        # A verb, or the one folder to open the window in.
        ((cword == 1)) || return
        COMPREPLY=($(compgen -W 'plan run undo history install-support-files' -- "$cur"))
        _filedir -d
        ;;
    plan | run) _filedir -d ;;
    undo) _kodrava2_register_files ;;
    esac
} &&
    complete -F _kodrava2 kodrava2
