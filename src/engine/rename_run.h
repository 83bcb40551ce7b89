#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kd2 {

// One rename of a run, both names inside the run's directory.
struct RenamePair {
    std::string from, to;
};

enum class PairMark { Ok, Err };

// What the run did with one pair.
struct PairResult {
    PairMark mark = PairMark::Err;
    // The errno of the rename that failed; 0 when the rename went through (an Err then means that no
    // regular file stands under the new name afterwards).
    int error = 0;
};

struct RunResult {
    std::vector<PairResult> pairs;
    std::int32_t failed = 0;
};

// What makes a pair Ok: the rename and a regular file under the new name afterwards (the window's
// marks), or the rename alone (resuming a run, which has checked every entry beforehand).
enum class PairCheck { TargetIsFile, RenameOnly };

// Called before the rename of pair k.
using RunProgress = std::function<void(std::size_t pair)>;

// Renames every pair in `directory`, in order, never replacing an entry; no pair stops the others.
RunResult runPairs(const std::string& directory, const std::vector<RenamePair>& pairs,
                   PairCheck check = PairCheck::TargetIsFile, const RunProgress& beforePair = {});

} // namespace kd2
