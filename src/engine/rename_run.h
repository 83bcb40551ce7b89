// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "file_system/file_system_calls.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kd2 {

// One rename of a run, both names inside the run's directory.
struct RenamePair {
    std::string from, to;
};

// Ok: renamed; Err: failed; Back: renamed, then renamed back by an all-or-nothing run that met a
// failure; NotRun: left alone, as that run stopped before it; Already: where a resumed run takes it
// already, so left alone.
enum class PairMark { Ok, Err, Back, NotRun, Already };

// The mark as a register line and the command line show it: "OK", "ERR", "BACK", "ALREADY"; empty
// for NotRun.
std::string_view markText(PairMark mark);

// What a run found under the two names of a pair once its rename had reported an error: the names
// as the error says (AsReported: the old name still there, or missing before the rename, as ENOENT
// says); the new name alone (Renamed: the rename took effect all the same, as network and FUSE
// volumes can report an error after the fact); or neither (Unknown).
enum class AfterFailure { AsReported, Renamed, Unknown };

// What the run did with one pair.
struct PairResult {
    PairMark mark = PairMark::Err;
    // The errno the rename reported; 0 when it reported none (an Err then means that no regular file
    // stands under the new name afterwards). On an Ok it is a note: the rename took effect all the
    // same (found is Renamed).
    int error = 0;
    // The errno of a rename back that failed: the pair still bears its new name.
    int backError = 0;
    // For a rename that reported an error: where its file was found afterwards.
    AfterFailure found = AfterFailure::AsReported;
    // The rename went through: it reported no error, or it took effect despite its error.
    bool renamed() const { return error == 0 || found == AfterFailure::Renamed; }
};

struct RunResult {
    std::vector<PairResult> pairs;
    std::int32_t failed = 0;
    // An all-or-nothing run met a failing pair and renamed back what it had done.
    bool rolledBack = false;
};

// What makes a pair Ok: the rename and a regular file under the new name afterwards (the window's
// marks), or the rename alone (resuming a run, which has checked every entry beforehand).
enum class PairCheck { TargetIsFile, RenameOnly };

// Called before the rename of pair k.
using RunProgress = std::function<void(std::size_t pair)>;

// Renames every pair in `directory`, in order, never replacing an entry; no pair stops the others.
// A rename that reports an error is not taken at its word: both of its names are looked at
// (`found`), and one that took effect, the old name gone and a regular file under the new one, is Ok
// with its error kept. `calls` lets a test put a volume of its own behind the run.
RunResult runPairs(const std::string& directory, const std::vector<RenamePair>& pairs,
                   PairCheck check = PairCheck::TargetIsFile, const RunProgress& beforePair = {},
                   FileSystemCalls& calls = systemCalls());

// All or nothing: renames the pairs in order until one fails (Err), then renames every pair whose
// rename went through back to its old name, last first, through the same no-replace rename (Back;
// the failed pair keeps Err); the pairs after the failed one are NotRun. A failed rename is looked at
// as runPairs looks at it: one that took effect is Ok and the run goes on; one that took effect but
// left no regular file under the new name is Err and renamed back too. A pair that cannot be put
// back keeps its mark and gets the errno in `backError`.
// `calls` lets a test put a volume of its own behind the run.
RunResult runAllOrNothing(const std::string& directory, const std::vector<RenamePair>& pairs,
                          PairCheck check = PairCheck::TargetIsFile, const RunProgress& beforePair = {},
                          FileSystemCalls& calls = systemCalls());

} // namespace kd2
