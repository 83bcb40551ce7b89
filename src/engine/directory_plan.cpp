// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "engine/directory_plan.h"

#include "file_system/case_probe.h"
#include "messages/errors.h"

#include <algorithm>

namespace kd2 {

DirectoryPlan planDirectory(const std::string& directory, PlanInputs inputs, const PlanObserver& observer,
                            const Ordering& ordering) {
    DirectoryPlan p;
    p.directory = absolutePath(directory);
    try {
        p.directory = canonicalPath(p.directory);
    } catch (const PlatformError&) {
        // One that does not exist is refused by the reading, under the name it was given.
    }
    // As the fields take them: the start field holds 0 to 9999, the extension field no wildcards.
    inputs.start = std::clamp(inputs.start, 0LL, 9999LL);
    if (meansNoExtension(inputs.extension)) inputs.extension.clear();
    p.mask = "*." + inputs.extension;
    DirectorySnapshot entries = DirectorySnapshot::read(p.directory);
    p.names = entries.listing(Wildcard(p.mask));
    p.order = ordering.order;
    p.times = timesOf(p.directory, p.names, ordering);
    orderByTime(p.names, p.times);
    p.volume = probeVolume(p.directory, entries);
    p.plan = planRename(p.names, inputs, entries, p.volume, observer);
    return p;
}

PlanProblem problemOf(const DirectoryPlan& p) {
    if (p.names.empty()) return PlanProblem::NoMatch;
    if (!p.plan.duplicates.empty()) return PlanProblem::Duplicates;
    if (p.plan.lowered) return PlanProblem::StartLowered;
    if (p.plan.volumeRefusal) return PlanProblem::VolumeRefuses;
    if (p.plan.badName) return PlanProblem::BadName;
    return PlanProblem::None;
}

} // namespace kd2
