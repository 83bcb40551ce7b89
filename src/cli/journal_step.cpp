// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "cli/journal_step.h"

namespace kd2 {

// Puts a run on record ahead of its renames, and turns an outcome's pairs into the register form
// that record takes. The folder is declared outside the try so that the refusal can name it; it is
// still empty when finding the folder is what failed.
bool journalOrRefuse(Outcome& out, const RegisterPairs& reg, JournalKind kind, bool noJournal) {
    if (noJournal) return true;
    std::string folder;
    try {
        folder = journalFolder();
        JournalEntry entry = writeJournalEntry(folder, reg, kind);
        out.journal = JournalFacts{entry.path, entry.number};
        return true;
    } catch (const std::exception& e) {
        out.refuse({"journal-not-written",
                    {{"", e.what()},
                     said("No entry could be written to the journal of runs, so nothing was renamed: give "
                          "--no-journal to rename without that way back.")},
                    {{"file", folder}}});
        return false;
    }
}

RegisterPairs journalPairs(const Outcome& out) {
    // Needs an outcome whose directory is set: the optional is read unchecked.
    RegisterPairs reg{*out.directory, {}};
    reg.pairs.reserve(out.pairCount());
    for (std::size_t k = 0; k < out.pairCount(); ++k)
        if (out.undo)
            reg.pairs.push_back({out.newNames[k], out.oldNames[k]});
        else
            reg.pairs.push_back({out.oldNames[k], out.newNames[k]});
    return reg;
}

} // namespace kd2
