#include "engine/rename_run.h"

#include "controls/rename.h"

#include <cerrno>

namespace kd2 {

RunResult runPairs(const std::string& directory, const std::vector<RenamePair>& pairs, PairCheck check,
                   const RunProgress& beforePair) {
    RenameDirectory dir(directory);
    RunResult result;
    result.pairs.reserve(pairs.size());
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        if (beforePair) beforePair(k);
        PairResult pair;
        if (!dir.renameNoReplace(pairs[k].from, pairs[k].to))
            pair.error = errno;
        else if (check == PairCheck::RenameOnly || dir.holdsRegularFile(pairs[k].to))
            pair.mark = PairMark::Ok;
        if (pair.mark == PairMark::Err) ++result.failed;
        result.pairs.push_back(pair);
    }
    return result;
}

} // namespace kd2
