// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "engine/rename_run.h"

#include "file_system/rename.h"

#include <cerrno>

namespace kd2 {
namespace {

// Where the file of a pair whose rename reported an error is: the old name still holding it means the
// rename did nothing; the new name alone, that it took effect; neither, that the old name was missing
// before the rename when the error says so, and otherwise that nobody can tell.
AfterFailure lookAfterFailure(const RenameDirectory& dir, const RenamePair& pair, int error) {
    // A directory not opened, or a name refused without a system call: nothing was asked of the volume.
    if (!dir.opened() || !isPlainFileName(pair.from) || !isPlainFileName(pair.to))
        return AfterFailure::AsReported;
    if (dir.holdsEntry(pair.from)) return AfterFailure::AsReported;
    if (dir.holdsEntry(pair.to)) return AfterFailure::Renamed;
    return error == ENOENT ? AfterFailure::AsReported : AfterFailure::Unknown;
}

// A failed rename is not taken at its word, as network and FUSE volumes can report an error after
// the fact: where the old name is gone and a regular file stands under the new one, the pair is Ok,
// and its error is kept as a note.
PairResult renameOne(RenameDirectory& dir, const RenamePair& pair, PairCheck check) {
    PairResult result;
    if (dir.renameNoReplace(pair.from, pair.to)) {
        if (check == PairCheck::RenameOnly || dir.holdsRegularFile(pair.to)) result.mark = PairMark::Ok;
        return result;
    }
    result.error = errno;
    result.found = lookAfterFailure(dir, pair, result.error);
    if (result.found == AfterFailure::Renamed && dir.holdsRegularFile(pair.to)) result.mark = PairMark::Ok;
    return result;
}

// Every pair from `last` down to the first whose rename went through is renamed back.
void renameBack(RenameDirectory& dir, const std::vector<RenamePair>& pairs, RunResult& run,
                std::size_t last) {
    for (std::size_t k = last + 1; k-- > 0;) {
        PairResult& done = run.pairs[k];
        if (!done.renamed()) continue;
        if (!dir.renameNoReplace(pairs[k].to, pairs[k].from))
            done.backError = errno;
        else if (done.mark == PairMark::Ok)
            done.mark = PairMark::Back;
    }
}

} // namespace

std::string_view markText(PairMark mark) {
    switch (mark) {
    case PairMark::Ok:
        return "OK";
    case PairMark::Err:
        return "ERR";
    case PairMark::Back:
        return "BACK";
    case PairMark::Already:
        return "ALREADY";
    case PairMark::NotRun:
        break;
    }
    return {};
}

RunResult runPairs(const std::string& directory, const std::vector<RenamePair>& pairs, PairCheck check,
                   const RunProgress& beforePair, FileSystemCalls& calls) {
    RenameDirectory dir(directory, calls);
    RunResult result;
    result.pairs.reserve(pairs.size());
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        if (beforePair) beforePair(k);
        result.pairs.push_back(renameOne(dir, pairs[k], check));
        if (result.pairs.back().mark == PairMark::Err) ++result.failed;
    }
    return result;
}

RunResult runAllOrNothing(const std::string& directory, const std::vector<RenamePair>& pairs, PairCheck check,
                          const RunProgress& beforePair, FileSystemCalls& calls) {
    RenameDirectory dir(directory, calls);
    RunResult result;
    result.pairs.assign(pairs.size(), PairResult{PairMark::NotRun});
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        if (beforePair) beforePair(k);
        result.pairs[k] = renameOne(dir, pairs[k], check);
        if (result.pairs[k].mark != PairMark::Err) continue;
        result.failed = 1;
        result.rolledBack = true;
        renameBack(dir, pairs, result, k);
        break;
    }
    return result;
}

} // namespace kd2
