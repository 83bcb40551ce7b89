// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "cli/rollback.h"

#include "messages/texts.h"

#include <algorithm>
#include <cstring>

namespace kd2 {

namespace {

// A line for each pair that is not ERR though its rename reported an error: the file moved all the
// same, and the error may still tell the user of a failing card.
void addRenamedDespiteNotes(const ShownPairs& pairs, std::vector<std::string>& notes) {
    const RunResult& run = *pairs.lastRun();
    for (std::int32_t k = 0, n = static_cast<std::int32_t>(run.pairs.size()); k < n; ++k) {
        const PairResult& result = run.pairs[static_cast<std::size_t>(k)];
        if (result.mark == PairMark::Err || result.error == 0) continue;
        ShownPair p = pairs.pair(k);
        notes.push_back(renamedDespiteErrorText(renameText(pairs, k), result.error,
                                                pairs.undoing() ? p.oldName : p.newName));
    }
}

} // namespace

// Each pair renamed despite an error, each failed pair with its cause, as "from -> to: why", then
// how many failed.
std::vector<std::string> runNotes(const ShownPairs& pairs) {
    const RunResult& last = *pairs.lastRun();
    std::vector<std::string> notes;
    addRenamedDespiteNotes(pairs, notes);
    if (last.failed == 0) return notes;
    for (std::int32_t k = 0, n = pairs.pairCount(); k < n; ++k) {
        ShownPair p = pairs.pair(k);
        if (p.failure.empty()) continue;
        notes.push_back(renameText(pairs, k) + ": " + std::string(p.failure));
    }
    notes.push_back(
        tr("{0} of {1} pairs could not be renamed: their lines end in ERR.", last.failed, last.pairs.size()));
    return notes;
}

// Picks between the RolledBack and NotPutBack statuses. A failed pair found Renamed does not count
// against the run by itself, since it is renamed back like the others; a backError does, and so
// does Unknown, where the file is under neither name.
bool everyPairPutBack(const RunResult& run) {
    return std::none_of(run.pairs.begin(), run.pairs.end(),
                        [](const PairResult& p) { return p.backError || p.found == AfterFailure::Unknown; });
}

std::vector<std::string> rollbackNotes(const ShownPairs& pairs, const std::string& registerFile) {
    const RunResult& run = *pairs.lastRun();
    std::vector<std::string> failed, notBack;
    addRenamedDespiteNotes(pairs, failed);
    bool backFailed = false;
    for (std::int32_t k = 0, n = static_cast<std::int32_t>(run.pairs.size()); k < n; ++k) {
        const PairResult& result = run.pairs[static_cast<std::size_t>(k)];
        if (result.mark == PairMark::Err)
            failed.push_back(
                tr("The run was rolled back: pair {0} failed, {1}: {2}. The pairs renamed before it "
                   "were renamed back, last first (BACK).",
                   k + 1, renameText(pairs, k), pairs.pair(k).failure));
        if (result.found == AfterFailure::Renamed)
            failed.push_back(
                tr("Pair {0} had been renamed all the same, as its new name showed: it was renamed back too.",
                   k + 1));
        if (result.found == AfterFailure::Unknown)
            notBack.push_back(
                tr("But after its failure pair {0} is under neither name, {1} nor {2}: look for "
                   "its file by hand.",
                   k + 1, pairs.pair(k).oldName, pairs.pair(k).newName));
        if (!result.backError) continue;
        backFailed = true;
        notBack.push_back(tr("But pair {0} could not be put back, {1}: {2}; it keeps the name {3}.", k + 1,
                             renameText(pairs, k, true), std::strerror(result.backError),
                             pairs.undoing() ? pairs.pair(k).oldName : pairs.pair(k).newName));
    }
    failed.insert(failed.end(), notBack.begin(), notBack.end());
    // A file under neither name is beyond what a resume can find.
    if (backFailed)
        failed.push_back(
            registerFile.empty()
                ? std::string(tr("Rename it back by hand: no register was written."))
                : tr("kodrava2 undo --resume {0} renames back what could not be put back.", registerFile));
    return failed;
}

} // namespace kd2
