// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "cli/run_notes.h"

#include <algorithm>
#include <cstring>

namespace kd2 {

std::string failureText(const PairResult& pair) {
    // An error of 0 means the rename itself reported nothing; strerror(0) would describe a
    // success, so the missing file is named as the cause.
    if (pair.error == 0) return tr(NoRegularFileAfterRename);
    return std::strerror(pair.error);
}

std::string renamedDespiteErrorText(const std::string& fromTo, int error, const std::string& to) {
    // For "a.jpg -> b.jpg", {0} is that whole text and {2} is b.jpg, the name the file was found
    // under.
    return tr("{0}: the rename reported an error ({1}), yet the file now bears the name {2}: the pair is "
              "marked OK.",
              fromTo, std::strerror(error), to);
}

namespace {

// A line for each pair that is not ERR though its rename reported an error: the file moved all the
// same, and the error may still tell the user of a failing card.
void addRenamedDespiteNotes(const Outcome& o, std::vector<std::string>& notes) {
    // The outcome must already hold a run: it is dereferenced without a test, here and in the
    // functions below.
    const RunResult& run = *o.run;
    for (std::size_t k = 0; k < run.pairs.size(); ++k) {
        const PairResult& result = run.pairs[k];
        // Err pairs are left to the callers, which give their cause themselves; a pair without an
        // error number has nothing to report.
        if (result.mark == PairMark::Err || result.error == 0) continue;
        notes.push_back(
            renamedDespiteErrorText(o.renameText(k), result.error, o.undo ? o.oldNames[k] : o.newNames[k]));
    }
}

} // namespace

std::vector<std::string> runNotes(const Outcome& o) {
    const RunResult& last = *o.run;
    std::vector<std::string> notes;
    // These notes come first as a group, then the failures, each group in pair order. A run
    // without errors gives an empty list.
    addRenamedDespiteNotes(o, notes);
    // How many failed is the closing line's to say.
    for (std::size_t k = 0; k < last.pairs.size(); ++k)
        if (last.pairs[k].mark == PairMark::Err)
            notes.push_back(o.renameText(k) + ": " + failureText(last.pairs[k]));
    return notes;
}

std::string closingLine(const Outcome& o) {
    auto count = [&](PairMark mark) {
        return std::count_if(o.run->pairs.begin(), o.run->pairs.end(),
                             [mark](const PairResult& p) { return p.mark == mark; });
    };
    // Counted from the marks, not taken from run.failed. With 7 Ok, 1 Err and 2 Already, a forward
    // resume says "7 renamed, 1 failed, 2 already there (ALREADY)."
    auto ok = count(PairMark::Ok), err = count(PairMark::Err);
    // Only a run that rolled back has BACK pairs, only a resume ALREADY ones.
    if (auto back = count(PairMark::Back))
        return tr("{0} renamed, {1} failed, {2} renamed back (BACK).", ok, err, back);
    if (auto already = count(PairMark::Already))
        return o.undo ? tr("{0} renamed back, {1} failed, {2} already there (ALREADY).", ok, err, already)
                      : tr("{0} renamed, {1} failed, {2} already there (ALREADY).", ok, err, already);
    return o.undo ? tr("{0} renamed back, {1} failed.", ok, err) : tr("{0} renamed, {1} failed.", ok, err);
}

bool everyPairPutBack(const RunResult& run) {
    // Either sign is enough to fail: an error on the way back, or a file found under neither name.
    // A pair found renamed after its failure passes if it was put back without error. carryOut
    // chooses between RolledBack and NotPutBack by this.
    return std::none_of(run.pairs.begin(), run.pairs.end(),
                        [](const PairResult& p) { return p.backError || p.found == AfterFailure::Unknown; });
}

std::vector<std::string> rollbackNotes(const Outcome& o, const std::string& registerFile) {
    const RunResult& run = *o.run;
    // Two lists, because the lines starting with "But" must come after all those that say what
    // failed and what was renamed back, whatever the order of the pairs.
    std::vector<std::string> failed, notBack;
    addRenamedDespiteNotes(o, failed);
    bool backFailed = false;
    for (std::size_t k = 0; k < run.pairs.size(); ++k) {
        const PairResult& result = run.pairs[k];
        // Pairs are counted from 1 for the user: index 0 is shown as pair 1.
        if (result.mark == PairMark::Err)
            failed.push_back(
                tr("The run was rolled back: pair {0} failed, {1}: {2}. The pairs renamed before it "
                   "were renamed back, last first (BACK).",
                   k + 1, o.renameText(k), failureText(result)));
        if (result.found == AfterFailure::Renamed)
            failed.push_back(
                tr("Pair {0} had been renamed all the same, as its new name showed: it was renamed back too.",
                   k + 1));
        // Does not set backFailed: if this is the only trouble, no resume command is offered at
        // the end.
        if (result.found == AfterFailure::Unknown)
            notBack.push_back(
                tr("But after its failure pair {0} is under neither name, {1} nor {2}: look for "
                   "its file by hand.",
                   k + 1, o.oldNames[k], o.newNames[k]));
        // From here on the pair was to be renamed back and that failed, so the file keeps the name
        // the run gave it: the new one, or the old one in an undo.
        if (!result.backError) continue;
        backFailed = true;
        notBack.push_back(tr("But pair {0} could not be put back, {1}: {2}; it keeps the name {3}.", k + 1,
                             o.renameText(k, true), std::strerror(result.backError),
                             o.undo ? o.oldNames[k] : o.newNames[k]));
    }
    // Joined before the closing advice, so that the way to finish the job is the last line. The
    // advice depends on the register: an empty registerFile leaves only renaming by hand.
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
