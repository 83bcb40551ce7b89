#include "cli/rollback.h"

#include <algorithm>
#include <cstring>

namespace kd2 {
namespace {

std::string arrow(std::string_view from, std::string_view to) {
    return std::string(from) + " -> " + std::string(to);
}

std::string reason(int error) {
    return error ? std::strerror(error) : "no regular file stands under the new name";
}

} // namespace

bool everyPairPutBack(const RunResult& run) {
    return std::none_of(run.pairs.begin(), run.pairs.end(), [](const PairResult& p) { return p.backError; });
}

std::vector<std::string> rollbackNotes(const Session& session, const std::string& registerFile) {
    const RunResult& run = *session.lastRun();
    std::vector<std::string> failed, notBack;
    for (std::size_t k = 0; k < run.pairs.size(); ++k) {
        ShownPair p = session.pair(static_cast<std::int32_t>(k));
        // An undo renames the new names back: its pairs go the other way.
        auto from = session.undoing() ? p.newName : p.oldName, to = session.undoing() ? p.oldName : p.newName;
        std::string pair = "pair " + std::to_string(k + 1);
        if (run.pairs[k].mark == PairMark::Err)
            failed.push_back("The run was rolled back: " + pair + " failed, " + arrow(from, to) + ": " +
                             reason(run.pairs[k].error) +
                             ". The pairs renamed before it were renamed back, last first (BACK).");
        if (run.pairs[k].backError)
            notBack.push_back("But " + pair + " could not be put back, " + arrow(to, from) + ": " +
                              reason(run.pairs[k].backError) + "; it keeps the name " + std::string(to) +
                              ".");
    }
    failed.insert(failed.end(), notBack.begin(), notBack.end());
    if (!notBack.empty())
        failed.push_back(registerFile.empty() ? "Rename it back by hand: no register was written."
                                              : "kodrava2 undo --resume " + registerFile +
                                                    " renames back what could not be put back.");
    return failed;
}

} // namespace kd2
