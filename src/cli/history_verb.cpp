// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "cli/history_verb.h"

#include "cli/output.h"
#include "file_system/wall_clock.h"
#include "messages/errors.h"
#include "register/journal.h"
#include "register/resume.h"

#include <algorithm>
#include <charconv>

namespace kd2 {
namespace {

// The entry read back as a row: an entry that no longer reads is shown as changed, with no pairs.
HistoryRow rowOf(const JournalEntry& e) {
    HistoryRow row{e.number, e.time, e.kind == JournalKind::Undo, {}, 0, stateToken(RunState::Changed),
                   e.path};
    // The row above already holds the fallback, so the catch has nothing to set. Only
    // PlatformError is absorbed here; another exception ends the whole listing in historyVerb.
    try {
        RegisterPairs reg = readRegisterPairs(e.path);
        row.directory = reg.directory;
        row.pairs = reg.pairs.size();
        row.state = stateToken(stateNow(reg));
    } catch (const PlatformError&) {
    }
    return row;
}

// A token that matches none of the three tests reads as "changed since", so a new run state needs
// its own test here.
const char* stateWords(const std::string& state) {
    if (state == "done") return tr("done");
    if (state == "undone") return tr("undone");
    if (state == "cut-off") return tr("cut off");
    return tr("changed since");
}

// One line a run: "12  2027-01-04 22:24:30  run   pairs: 4  done  /home/eva/Fotky".
std::string lineOf(const HistoryRow& row) {
    // Padding "run" to four characters, the width of "undo", keeps the columns after it aligned.
    return fmt::format("{:>4}  {}  {:<4}  {}  {}  {}", row.number,
                       timeText(row.time, "%Y-%m-%d %H:%M:%S", Zone::Local), row.undo ? "undo" : "run",
                       tr("pairs: {0}", row.pairs), stateWords(row.state), row.directory);
}

// Reports the failed lookup as a refused undo, through the same Outcome and finish as other
// results, so that `json` governs its form too.
int refuseTarget(const char* code, Said why, bool json) {
    Outcome out("undo");
    out.undo = true;
    out.refuse({code, {std::move(why)}});
    return finish(out, json);
}

// "@3" gives 3. "@", "@3x" and a number too large for int give nothing, and undoTarget then takes
// the word as a file name.
std::optional<int> journalNumber(const std::string& file) {
    if (file.size() < 2 || file[0] != '@') return std::nullopt;
    int number = 0;
    auto [end, error] = std::from_chars(file.data() + 1, file.data() + file.size(), number);
    // from_chars stops at the first character that is no digit without reporting an error, so the
    // end must be compared as well.
    if (error != std::errc() || end != file.data() + file.size()) return std::nullopt;
    return number;
}

} // namespace

int historyVerb(bool json) {
    Outcome out("history");
    // Makes the list present even when the journal has no entries.
    out.history.emplace();
    try {
        // All rows are gathered before the first is printed, so a failure part-way leaves no
        // partial list on the output.
        for (const JournalEntry& e : journalEntries(journalFolder()))
            out.history->push_back(rowOf(e));
    } catch (const std::exception& e) {
        return failUsage(e.what());
    }
    if (!json) {
        if (out.history->empty()) out.note(tr("The journal holds no run yet."));
        for (const HistoryRow& row : *out.history)
            std::printf("%s\n", lineOf(row).c_str());
    }
    return finish(out, json);
}

// Either `file` is set and the caller goes on to undo it, or it is empty and `status` is the exit
// status of a failure already reported. A plain file name returns before the journal is read.
UndoTarget undoTarget(const std::string& file, bool last, bool json) {
    auto number = journalNumber(file);
    if (!last && !number) return {file};
    std::vector<JournalEntry> entries;
    try {
        entries = journalEntries(journalFolder());
    } catch (const std::exception& e) {
        return {std::nullopt, failUsage(e.what())};
    }
    if (last) {
        if (auto entry = lastRunToUndo(entries)) return {entry->path};
    } else {
        // `number` has a value here: without `last`, the first return has taken every other
        // argument.
        for (const JournalEntry& e : entries)
            if (e.number == *number) return {e.path};
    }
    if (number)
        return {std::nullopt,
                refuseTarget("no-such-run", said("The journal holds no run numbered {0}.", *number), json)};
    return {std::nullopt,
            refuseTarget("no-such-run", said("The journal holds no run that is not undone."), json)};
}

} // namespace kd2
