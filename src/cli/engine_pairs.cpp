// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "cli/engine_pairs.h"

namespace kd2 {

// Each method lists its pairs in index order, current name first, renames them in their own
// directory and keeps the result for lastRun().
void PlannedPairs::run(bool atomic) {
    std::vector<RenamePair> pairs;
    pairs.reserve(plan_.names.size());
    for (std::size_t k = 0; k < plan_.names.size(); ++k)
        pairs.push_back({plan_.names[k], plan_.plan.newNames[k]});
    run_ = atomic ? runAllOrNothing(plan_.directory, pairs) : runPairs(plan_.directory, pairs);
}

void ImportedPairs::undo() {
    std::vector<RenamePair> pairs;
    pairs.reserve(reg_.pairs.size());
    // Swapped against the register's order: the file bears newName now.
    for (const auto& p : reg_.pairs)
        pairs.push_back({p.newName, p.oldName});
    run_ = runPairs(reg_.directory, pairs);
}

} // namespace kd2
