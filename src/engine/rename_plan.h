// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "file_system/case_probe.h"
#include "file_system/directory.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kd2 {

// What a plan makes of the listed files besides their names: the three fields of the main window.
struct PlanInputs {
    std::string base = "Obrazok";
    // As read from its field: typed text that was not yet brought into range may lie outside 0 to 9999.
    long long start = 1;
    std::string extension = "JPG";
};

// A plan of a directory's listed files, all plain values.
struct RenamePlan {
    // The index the first new name takes: the given start index, or the lowered one.
    long long start = 0;
    // The given start index would have carried the last index past 9999.
    bool lowered = false;
    // New name k of listed file k; where the index has no text (more than 10 000 files), the old name.
    std::vector<std::string> newNames;
    // The files whose new name already stands in the directory, in plan order.
    std::vector<std::int32_t> duplicates;
    // Those of the duplicates that no entry bears byte for byte: the volume, ignoring letter case,
    // took another spelling for the new name. A file's own old name differing only in case is one
    // (the case-only rename a camera card refuses), so is another entry's name in other case.
    std::vector<std::int32_t> caseOnly;
    // The first file whose new name the directory's volume refuses (a card's ":" or "?"), and why.
    std::optional<std::pair<std::int32_t, RefusedName>> volumeRefusal;
    // The first file whose new name can be no file name anywhere: empty, "." or "..", a "/" or a
    // line break in it, or longer than the system takes.
    std::optional<std::int32_t> badName;
};

// An extension typed as "*", "?" or "??": wildcards alone would list every file, and mean "no
// extension".
inline bool meansNoExtension(std::string_view typed) {
    return typed == "*" || typed == "?" || typed == "??";
}

// Called after each file of a pass with the file's number.
using PlanProgress = std::function<void(std::int32_t file)>;

// What a face is told while a plan runs, each at its moment: a window moves its gauge and says a
// lowered start index before the names are made.
struct PlanObserver {
    // The start index had to be lowered to this one; before anything else.
    std::function<void(long long lowered)> startLowered;
    // The start index is settled and the passes begin.
    std::function<void()> passesBegin;
    PlanProgress named;
    // Between the name pass and the collision pass.
    std::function<void()> namesDone;
    PlanProgress looked;
};

// The start index a plan of `fileCount` files must take instead of `start`, when start + fileCount
// passes 10 000: 10 000 - fileCount, brought into 0 to 9999. Nothing when `start` can stay.
std::optional<long long> loweredStartIndex(long long start, std::int32_t fileCount);

// The name pass: the new name of every listed file, counting from `start` (already lowered): the base
// name, the index, and "." with the extension where there is one.
std::vector<std::string> newNamesOf(std::span<const std::string> names, const PlanInputs& inputs,
                                    long long start, const PlanProgress& progress = {});

// The collision pass: the files whose new name stands in `entries`, any kind of entry, found as the
// directory's volume finds names (`volume`, from probeVolume, by volumeFinds): byte for byte, or with
// letter case ignored, where a file's own old name that differs from its new one only in case counts
// too.
std::vector<std::int32_t> duplicatesOf(std::span<const std::string> newNames,
                                       const DirectorySnapshot& entries, const VolumeRules& volume,
                                       const PlanProgress& progress = {});

// The whole plan of `names` (the listing of a directory, in its order) against `entries` (that
// directory as read, its names found as `volume` finds them): the start index lowered where it must
// be, the names, the duplicates, and the first new name the volume or the system refuses.
RenamePlan planRename(std::span<const std::string> names, const PlanInputs& inputs,
                      const DirectorySnapshot& entries, const VolumeRules& volume = {},
                      const PlanObserver& observer = {});

} // namespace kd2
