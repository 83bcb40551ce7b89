#include "cli/rollback.h"

#include <algorithm>
#include <cstring>

namespace kd2 {
bool everyPairPutBack(const RunResult& run) {
    return std::none_of(run.pairs.begin(), run.pairs.end(), [](const PairResult& p) { return p.backError; });
}

std::vector<std::string> rollbackNotes(const Session& session, const std::string& registerFile) {
    const RunResult& run = *session.lastRun();
    std::vector<std::string> failed, notBack;
    for (std::int32_t k = 0, n = static_cast<std::int32_t>(run.pairs.size()); k < n; ++k) {
        const PairResult& result = run.pairs[static_cast<std::size_t>(k)];
        std::string pair = "pair " + std::to_string(k + 1);
        if (result.mark == PairMark::Err)
            failed.push_back("The run was rolled back: " + pair + " failed, " + renameText(session, k) +
                             ": " + std::string(session.pair(k).failure) +
                             ". The pairs renamed before it were renamed back, last first (BACK).");
        if (result.backError)
            notBack.push_back(
                "But " + pair + " could not be put back, " + renameText(session, k, true) + ": " +
                std::strerror(result.backError) + "; it keeps the name " +
                std::string(session.undoing() ? session.pair(k).oldName : session.pair(k).newName) + ".");
    }
    failed.insert(failed.end(), notBack.begin(), notBack.end());
    if (!notBack.empty())
        failed.push_back(registerFile.empty() ? "Rename it back by hand: no register was written."
                                              : "kodrava2 undo --resume " + registerFile +
                                                    " renames back what could not be put back.");
    return failed;
}

} // namespace kd2
