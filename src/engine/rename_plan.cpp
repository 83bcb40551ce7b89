// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "engine/rename_plan.h"

#include "engine/width_rule.h"
#include "file_system/rename.h"

#include <algorithm>
#include <climits>

namespace kd2 {

// The last index is start + fileCount - 1, so a sum of exactly 10000 still ends on 9999 and stays.
// Start 9990 with 20 files becomes 9980; with 12000 files the difference is negative and clamps to
// 0.
std::optional<long long> loweredStartIndex(long long start, std::int32_t fileCount) {
    if (start + fileCount <= 10000) return std::nullopt;
    return std::clamp(10000LL - fileCount, 0LL, 9999LL);
}

std::vector<std::string> newNamesOf(std::span<const std::string> names, const PlanInputs& inputs,
                                    long long start, const PlanProgress& progress) {
    const auto count = static_cast<std::int32_t>(names.size());
    const long long sum = start + count;
    std::vector<std::string> out;
    // One more: a line list that takes the names over adds its trailing line without moving them.
    out.reserve(names.size() + 1);
    std::string index;
    for (std::int32_t k = 0; k < count; ++k) {
        index.clear();
        if (appendIndexText(index, sum, start + k)) {
            // Built in one allocation, with no temporaries.
            std::string name;
            name.reserve(inputs.base.size() + index.size() + 1 + inputs.extension.size());
            name.append(inputs.base).append(index);
            // Without an extension the name ends in its index: a trailing dot is no part of a name
            // anyone asks for, and a card cannot keep one.
            if (!inputs.extension.empty()) name.append(".").append(inputs.extension);
            out.push_back(std::move(name));
        } else {
            out.push_back(names[static_cast<std::size_t>(k)]);
        }
        if (progress) progress(k);
    }
    return out;
}

std::vector<std::int32_t> duplicatesOf(std::span<const std::string> newNames,
                                       const DirectorySnapshot& entries, const VolumeRules& volume,
                                       const PlanProgress& progress) {
    std::vector<std::int32_t> out;
    const auto count = static_cast<std::int32_t>(newNames.size());
    for (std::int32_t k = 0; k < count; ++k) {
        const std::string& name = newNames[static_cast<std::size_t>(k)];
        // An old name that was kept is found here too, so in a plan of more than 10000 files each
        // one counts as a duplicate.
        if (!name.empty() && volumeFinds(entries, name, volume)) out.push_back(k);
        if (progress) progress(k);
    }
    return out;
}

namespace {

template <class F> void call(const F& f) {
    if (f) f();
}

// Only FAT and exFAT refuse names that Linux takes: elsewhere no name is looked at.
void findRefusedNames(RenamePlan& plan, FileSystemKind kind) {
    const auto count = static_cast<std::int32_t>(plan.newNames.size());
    for (std::int32_t k = 0; k < count; ++k) {
        const std::string& name = plan.newNames[static_cast<std::size_t>(k)];
        if (!plan.badName && (!isPlainFileName(name) || name.size() > NAME_MAX)) plan.badName = k;
        if (kind == FileSystemKind::Other || plan.volumeRefusal) continue;
        if (auto why = refusedByVolume(name, kind)) plan.volumeRefusal = {k, *why};
    }
}

} // namespace

RenamePlan planRename(std::span<const std::string> names, const PlanInputs& inputs,
                      const DirectorySnapshot& entries, const VolumeRules& volume,
                      const PlanObserver& observer) {
    RenamePlan plan;
    auto lowered = loweredStartIndex(inputs.start, static_cast<std::int32_t>(names.size()));
    plan.lowered = lowered.has_value();
    plan.start = lowered.value_or(inputs.start);
    if (lowered && observer.startLowered) observer.startLowered(*lowered);
    call(observer.passesBegin);
    plan.newNames = newNamesOf(names, inputs, plan.start, observer.named);
    call(observer.namesDone);
    plan.duplicates = duplicatesOf(plan.newNames, entries, volume, observer.looked);
    if (volume.letterCase == LetterCase::Ignored)
        for (std::int32_t k : plan.duplicates)
            if (!entries.contains(plan.newNames[static_cast<std::size_t>(k)])) plan.caseOnly.push_back(k);
    findRefusedNames(plan, volume.kind);
    return plan;
}

} // namespace kd2
