// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "register/journal.h"

#include "file_system/directory.h"
#include "file_system/entries.h"
#include "file_system/wall_clock.h"
#include "file_system/whole_file.h"
#include "file_system/whole_folder.h"
#include "messages/errors.h"
#include "messages/texts.h"
#include "register/register_export.h"
#include "register/resume.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace kd2 {
namespace {

// Keeps one register file per renaming run or undo in a state folder and works out from those
// files which run can still be undone. writeJournalEntry numbers a new file after the newest one
// found and prunes the tail; journalEntries reads the folder back, newest first, and both pruning
// and lastRunToUndo depend on that order. An entry's number, time and kind live only in its file
// name, which entryName builds and entryOf parses. lastRunToUndo weighs the disk state from
// stateNow against the undo entries it has already passed.
std::string env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// "000012-20270104T222430Z-run.kd2": the number first, so that names sort as the runs came.
std::string entryName(int number, std::time_t time, JournalKind kind) {
    std::string stamp = timeText(time, "%Y%m%dT%H%M%SZ", Zone::Utc);
    char name[96];
    std::snprintf(name, sizeof name, "%06d-%s-%s.kd2", number, stamp.c_str(),
                  kind == JournalKind::Run ? "run" : "undo");
    return name;
}

// Parses a file name back into an entry, or gives nothing when the name is not exactly what
// entryName would build.
std::optional<JournalEntry> entryOf(const std::string& folder, std::string_view name) {
    int number = 0;
    std::tm utc{};
    // The scan stores at most five letters and the terminator, so eight bytes are enough; a fifth
    // letter lets a word longer than "undo" be seen and refused.
    char kind[8] = {};
    std::string text(name);
    if (std::sscanf(text.c_str(), "%6d-%4d%2d%2dT%2d%2d%2dZ-%5[a-z].kd2", &number, &utc.tm_year, &utc.tm_mon,
                    &utc.tm_mday, &utc.tm_hour, &utc.tm_min, &utc.tm_sec, kind) != 8 ||
        number <= 0)
        return std::nullopt;
    std::string k = kind;
    if (k != "run" && k != "undo") return std::nullopt;
    // std::tm counts years from 1900 and months from 0, so 2027 and 01 become 127 and 0.
    utc.tm_year -= 1900;
    utc.tm_mon -= 1;
    // timegm rolls impossible dates over instead of failing: 31 February becomes a day in March.
    // The name rebuilt from that time then differs from the one read, and the entry is refused.
    JournalEntry e{number, timegm(&utc), k == "run" ? JournalKind::Run : JournalKind::Undo,
                   joinPath(folder, text)};
    // Only the names the journal writes: anything else in the folder is not an entry.
    if (entryName(e.number, e.time, e.kind) != text) return std::nullopt;
    return e;
}

// Needs the list newest first: with 101 entries only index 100, the oldest, is removed.
void prune(const std::vector<JournalEntry>& newestFirst) {
    for (std::size_t k = JournalKeeps; k < newestFirst.size(); ++k)
        removeFile(newestFirst[k].path);
}

} // namespace

// A variable set to an empty string counts as unset, because env returns an empty string for both,
// and the next choice is tried.
std::string journalFolder() {
    if (!env("KODRAVA_STATE").empty()) return absolutePath(env("KODRAVA_STATE"));
    // A relative XDG_STATE_HOME is no setting at all by the XDG base directory rules.
    if (env("XDG_STATE_HOME").starts_with('/')) return env("XDG_STATE_HOME") + "/kodrava2";
    if (!env("HOME").empty()) return absolutePath(env("HOME")) + "/.local/state/kodrava2";
    throw PlatformError(tr(
        "Cannot tell where the journal of runs is: none of KODRAVA_STATE, XDG_STATE_HOME and HOME is set"));
}

JournalEntry writeJournalEntry(const std::string& folder, const RegisterPairs& reg, JournalKind kind,
                               std::time_t now) {
    // Checked before the folder is made, so a refused directory leaves nothing behind.
    checkRegisterDirectory(reg.directory);
    // The names of other users' runs stay theirs.
    makeFolders(folder, 0700);
    // The lines start from an empty list, so writing an entry does not need the template file;
    // registerLines adds the lines it lacks.
    std::string bytes = registerLines(reg, LineList{}).text();
    auto entries = journalEntries(folder);
    // The front entry has the highest number, and pruning removes from the other end, so after 12
    // comes 13 even when the early entries are gone.
    int number = entries.empty() ? 1 : entries.front().number + 1;
    // Another run may take the same number at the same moment: the exclusive create tells, and the
    // next number is tried.
    for (int tries = 0; tries < 1000; ++tries, ++number) {
        JournalEntry e{number, now, kind, joinPath(folder, entryName(number, now, kind))};
        if (!createWholeFile(e.path, bytes)) continue;
        // The new entry goes in front so that prune counts it: 100 entries become 101 and the last
        // is dropped.
        entries.insert(entries.begin(), e);
        prune(entries);
        return e;
    }
    throw PlatformError(tr("Cannot find a free name for the journal's entry in {0}", folder));
}

std::vector<JournalEntry> journalEntries(const std::string& folder) {
    std::vector<JournalEntry> out;
    if (!isDirectory(folder)) return out;
    DirectorySnapshot entries = DirectorySnapshot::read(folder);
    for (std::size_t i = 0; i < entries.entryCount(); ++i)
        if (auto e = entryOf(folder, entries.entryName(i))) out.push_back(std::move(*e));
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.number > b.number; });
    return out;
}

RunState stateNow(const RegisterPairs& reg) {
    if (reg.directory.empty() || reg.directory[0] != '/' || !isDirectory(reg.directory))
        return RunState::Changed;
    DirectorySnapshot dir = DirectorySnapshot::read(reg.directory);
    std::size_t renamed = 0, notRenamed = 0;
    bool inOrder = true;
    for (const auto& p : reg.pairs) {
        bool oldThere = dir.contains(p.oldName), newThere = dir.contains(p.newName);
        // A pair counts as renamed or not only when exactly one of its names is in the directory.
        if (newThere && !oldThere) {
            // A run goes in order: a renamed pair after one that is not means a change since.
            if (notRenamed) inOrder = false;
            ++renamed;
        } else if (oldThere && !newThere) {
            ++notRenamed;
        } else {
            // Both names or neither are there, so the pair fits neither count, and one such pair
            // settles the whole entry.
            return RunState::Changed;
        }
    }
    // A register without pairs ends here as Done, since both counts are zero.
    if (notRenamed == 0) return RunState::Done;
    if (renamed == 0) return RunState::Undone;
    // Both counts are above zero here. Renamed, renamed, not renamed gives CutOff; not renamed,
    // renamed gives Changed.
    return inOrder ? RunState::CutOff : RunState::Changed;
}

namespace {

bool undoneByALaterUndo(const RegisterPairs& run, const std::vector<RegisterPairs>& laterUndos) {
    return std::any_of(laterUndos.begin(), laterUndos.end(), [&](const RegisterPairs& undo) {
        // The sizes are compared first because std::equal takes its length from the undo's pairs
        // alone and would read past a shorter run. A run a to b matches an undo b to a at the same
        // position.
        return undo.directory == run.directory && undo.pairs.size() == run.pairs.size() &&
               std::equal(undo.pairs.begin(), undo.pairs.end(), run.pairs.begin(),
                          [](const auto& u, const auto& r) {
                              return u.oldName == r.newName && u.newName == r.oldName;
                          });
    });
}

} // namespace

std::optional<JournalEntry> lastRunToUndo(const std::vector<JournalEntry>& newestFirst) {
    std::vector<RegisterPairs> laterUndos;
    // Going from newest to oldest, laterUndos holds only undos newer than the run being judged, so
    // an undo never cancels a run made after it.
    for (const JournalEntry& e : newestFirst) {
        std::optional<RegisterPairs> reg;
        try {
            reg = readRegisterPairs(e.path);
        } catch (const PlatformError&) {
            // An entry that cannot be read is passed over, so one bad file does not hide older
            // runs.
            continue;
        }
        if (e.kind == JournalKind::Undo) {
            laterUndos.push_back(std::move(*reg));
            continue;
        }
        // A run whose files have changed since is still returned unless a later undo matches it;
        // the caller gets the entry, not its state.
        if (stateNow(*reg) != RunState::Undone && !undoneByALaterUndo(*reg, laterUndos)) return e;
    }
    return std::nullopt;
}

const char* stateToken(RunState state) {
    switch (state) {
    case RunState::Done:
        return "done";
    case RunState::Undone:
        return "undone";
    case RunState::CutOff:
        return "cut-off";
    case RunState::Changed:
        break;
    }
    return "changed";
}

} // namespace kd2
