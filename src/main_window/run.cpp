// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "main_window/main_window_state.h"

#include "register/journal.h"

namespace kd2 {

void MainWindowState::Button3Click() {
    Button3.Enabled = false;
    LastRun.reset();
    if (!RegisterSaved && settings.on(&Settings::saveRegisterOffer) &&
        dialogs.confirm(main_window_texts::SaveOldNamesQuestion)) {
        // The user asked for a register and did not get one, cancelled or failed: rename nothing, and
        // let "Štart" be pressed again.
        bool saved = false;
        try {
            saved = exportForRun();
        } catch (...) {
            Button3.Enabled = true;
            throw;
        }
        if (!saved) {
            Button3.Enabled = true;
            return;
        }
    }
    if (mode() == Mode::Rename) carryOut(FileCount, workingDirectory(), Memo1, Memo2);
    if (mode() == Mode::Undo) carryOut(ImportedPairs, Memo3.get(0), Memo2, Memo1);
    journalChanged();
}

// Every run's pairs go into the journal of runs before its first rename, so that "Späť" can put
// them back; where no entry can be written, the user says whether to go on without that way back.
bool MainWindowState::journalOrAsk(const std::string& directory, const std::vector<RenamePair>& pairs) {
    RegisterPairs entry{directory, {}};
    entry.pairs.reserve(pairs.size());
    for (const RenamePair& p : pairs)
        entry.pairs.push_back({p.from, p.to});
    try {
        writeJournalEntry(journalFolder(), entry,
                          mode() == Mode::Undo ? JournalKind::Undo : JournalKind::Run);
        return true;
    } catch (const std::exception& e) {
        return dialogs.confirm(main_window_texts::journalNotWritten(e.what()));
    }
}

void MainWindowState::carryOut(std::int32_t count, const std::string& directory, const LineList& from,
                               const LineList& to) {
    std::vector<RenamePair> pairs;
    pairs.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (std::int32_t k = 0; k < count; ++k)
        pairs.push_back({from.get(k), to.get(k)});
    if (!journalOrAsk(directory, pairs)) {
        // Nothing renamed: "Štart" can be pressed again once the journal can be written.
        Button3.Enabled = true;
        return;
    }
    ProgressBar1.Max = count;
    Cursor = CursorShape::Wait;
    auto progress = [this](std::size_t k) { ProgressBar1.Position = static_cast<std::int32_t>(k); };
    LastRun = runPairs(directory, pairs, PairCheck::TargetIsFile, progress);
    for (std::int32_t k = 0; k < count; ++k)
        if (auto mark = markText(LastRun->pairs[static_cast<std::size_t>(k)].mark); !mark.empty())
            RichEdit1.append(k + 1, " " + std::string(mark));
    Cursor = CursorShape::Arrow;
    ProgressBar1.Position = 0;
}

} // namespace kd2
