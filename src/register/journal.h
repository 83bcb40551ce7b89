// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "register/register_pairs.h"

#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace kd2 {

// The journal of runs: before its first rename, every renaming run writes its pairs as a register
// file of their own into one folder, so that every run has a way back, whether or not its user
// exported a register. An entry's pairs are in the register's roles as the run leaves them: the
// names before the run, then the names after it, so that an undo of the entry puts back what the
// run did (an undo's entry holds its register's pairs turned round).

// The journal's folder: $KODRAVA_STATE, else $XDG_STATE_HOME/kodrava2, else
// ~/.local/state/kodrava2. Throws PlatformError when none of the three can be told.
std::string journalFolder();

// A run plans and renames forward; an undo (of a register or of an entry) renames back.
enum class JournalKind { Run, Undo };

struct JournalEntry {
    int number = 0; // counts up from 1 and never repeats within a folder, pruned or not
    std::time_t time = 0;
    JournalKind kind = JournalKind::Run;
    std::string path;
};

// Entries beyond this many, the oldest first, are removed when a new one is written.
inline constexpr std::size_t JournalKeeps = 100;

// Writes `reg` as the folder's next entry, whole and flushed with its folder before it returns, under
// a number no other run takes, even one writing at the same moment; then prunes the oldest beyond
// JournalKeeps. Throws PlatformError when the entry cannot be written.
JournalEntry writeJournalEntry(const std::string& folder, const RegisterPairs& reg, JournalKind kind,
                               std::time_t now = std::time(nullptr));

// The folder's entries, newest first; none when the folder does not exist.
std::vector<JournalEntry> journalEntries(const std::string& folder);

// Where the files of an entry stand now, read from the disk: every pair under its new name (Done),
// every one under its old name (Undone), the first pairs renamed and the rest not, as a run cut off
// leaves them (CutOff), or anything else (Changed: a name moved since, or the directory is gone).
enum class RunState { Done, Undone, CutOff, Changed };
RunState stateNow(const RegisterPairs& reg);

// The newest run (not an undo) of `newestFirst` that neither its files nor a later undo's entry show
// undone: what "undo the last run" takes. An undo's entry that holds exactly a run's pairs turned
// round undid that run, wherever its files have gone since.
std::optional<JournalEntry> lastRunToUndo(const std::vector<JournalEntry>& newestFirst);

// The name a state goes by in the JSON: "done", "undone", "cut-off", "changed".
const char* stateToken(RunState state);

} // namespace kd2
