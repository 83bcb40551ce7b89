# SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
# SPDX-License-Identifier: GPL-2.0-or-later
# Completes one command line in an interactive zsh, as a user's Tab does, and writes every match the
# completion adds to OUT, one a line, then "<done>".
# Usage: zsh -f zsh_capture.zsh FUNCTION_FOLDER 'command line' OUT
zmodload zsh/zpty
zpty shell zsh -f -i
zpty -w shell "PROMPT=; fpath=(${(q)1} \$fpath); autoload -U compinit; compinit -u -D"
# Every match added is written out as well as added, and the end of the completion is marked.
zpty -w shell 'compadd() { builtin compadd -O __matches "$@"; print -rl -- ${^__matches} >&3; builtin compadd "$@" }'
zpty -w shell 'comppostfuncs=(__done); __done() { print -r -- "<done>" >&3 }'
zpty -w shell "exec 3>${(q)3}"
zpty -w shell "$2"$'\t'
for i in {1..200}; do
    [[ -f $3 ]] && grep -q '^<done>$' $3 && break
    sleep 0.05
done
zpty -d shell
