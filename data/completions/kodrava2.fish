# SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
# SPDX-License-Identifier: GPL-2.0-or-later
# fish completion for kodrava2: its verbs and their options, the values of --order, folders for DIR and
# register files (*.kd2, and *.reg of the first version) for FILE. tests/completion keeps it in step
# with the parser.

# Folders to go into, and the register files in the one being typed, letter case ignored.
function __kodrava2_register_files
    for path in (commandline -ct)*
        if test -d $path
            echo $path/
        else if string match -qir '\.(kd2|reg)$' -- $path
            echo $path
        end
    end
end

set -l verbs plan run undo history install-support-files
set -l no_verb "not __fish_seen_subcommand_from $verbs"
set -l first_word "$no_verb; and test (count (commandline -opc)) -eq 1"
set -l register_files "(__kodrava2_register_files)"

complete -c kodrava2 -f

# Before a verb: a verb, or the one folder to open the window in.
complete -c kodrava2 -n "$first_word" -a plan -d 'Show the rename plan of a directory; rename nothing'
complete -c kodrava2 -n "$first_word" -a run -d 'Plan, export the register when asked, then carry the plan out'
complete -c kodrava2 -n "$first_word" -a undo -d 'Import a register file and rename its files back'
complete -c kodrava2 -n "$first_word" -a history -d 'List the journal\'s runs, newest first'
complete -c kodrava2 -n "$first_word" -a install-support-files -d 'Create the support files where they are missing'
complete -c kodrava2 -n "$first_word" -a '(__fish_complete_directories)'
complete -c kodrava2 -n "$no_verb" -l help -d 'Print the help and exit'
complete -c kodrava2 -n "$no_verb" -l version -d 'Print the version and exit'

# plan and run: the directory and the mask.
complete -c kodrava2 -n '__fish_seen_subcommand_from plan run' -a '(__fish_complete_directories)'
complete -c kodrava2 -n '__fish_seen_subcommand_from plan run' -l base -x -d 'The base name of the new names'
complete -c kodrava2 -n '__fish_seen_subcommand_from plan run' -l start -x -d 'The start index, 0 to 9999'
complete -c kodrava2 -n '__fish_seen_subcommand_from plan run' -l ext -x -d 'The extension, without a dot'
complete -c kodrava2 -n '__fish_seen_subcommand_from plan run' -l order -x -a 'name taken modified' -d 'Number the files by name, time taken or modification time'
complete -c kodrava2 -n '__fish_seen_subcommand_from plan run' -l verbose -d 'List every new name that exists already'
complete -c kodrava2 -n '__fish_seen_subcommand_from plan run' -l json -d 'Print one JSON object'

complete -c kodrava2 -n '__fish_seen_subcommand_from run' -l register -x -a "$register_files" -d 'Export the register to FILE before the run'
complete -c kodrava2 -n '__fish_seen_subcommand_from run' -l force -d 'Replace FILE when it exists'
complete -c kodrava2 -n '__fish_seen_subcommand_from run' -l atomic -d 'All or nothing'
complete -c kodrava2 -n '__fish_seen_subcommand_from run' -l resume -x -a "$register_files" -d 'Finish the run that the register FILE records'
complete -c kodrava2 -n '__fish_seen_subcommand_from run' -l no-journal -d 'Write no entry into the journal of runs'

complete -c kodrava2 -n '__fish_seen_subcommand_from undo' -a "$register_files"
complete -c kodrava2 -n '__fish_seen_subcommand_from undo' -l resume -d 'Rename back only what a cut-off run renamed'
complete -c kodrava2 -n '__fish_seen_subcommand_from undo' -l last -d 'Undo the journal\'s newest run that is not undone'
complete -c kodrava2 -n '__fish_seen_subcommand_from undo' -l no-journal -d 'Write no entry into the journal of runs'
complete -c kodrava2 -n '__fish_seen_subcommand_from undo' -l json -d 'Print one JSON object'

complete -c kodrava2 -n '__fish_seen_subcommand_from history' -l json -d 'Print one JSON object'

complete -c kodrava2 -n "not $no_verb" -l help -d 'Print the help and exit'
