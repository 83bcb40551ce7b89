// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "engine/listing_order.h"
#include "engine/rename_plan.h"

#include <string>
#include <vector>

namespace kd2 {

// A plan of one directory as the main window's first plan makes it, in plain values: the directory
// read once, its files of the extension listed as the file list lists them, planned, and their new
// names looked up in that same reading as the directory's volume finds names.
struct DirectoryPlan {
    std::string directory; // canonical, as the directory list takes it
    std::string mask;      // "*." and the extension as the field keeps it ("*", "?" and "??" mean none)
    // The listed files in the order planned; with `times`, where that order is not the name order,
    // the time each was ordered by.
    std::vector<std::string> names;
    ListingOrder order = ListingOrder::Name;
    std::vector<FileTime> times;
    RenamePlan plan;
    VolumeRules volume;
};

// The inputs as the three fields would take them: the start index brought into 0 to 9999, the
// extension's wildcards cleared; the listing numbered in the order `ordering` asks for. Throws
// PlatformError when the directory cannot be read.
DirectoryPlan planDirectory(const std::string& directory, PlanInputs inputs,
                            const PlanObserver& observer = {}, const Ordering& ordering = {});

// Why a plan cannot run, the first that holds in this order: it found no file; a new name exists;
// its start index was lowered; the volume refuses a new name; a new name can be no file name.
enum class PlanProblem { None, NoMatch, Duplicates, StartLowered, VolumeRefuses, BadName };
PlanProblem problemOf(const DirectoryPlan& plan);

} // namespace kd2
