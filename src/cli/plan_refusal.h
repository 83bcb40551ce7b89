// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "cli/outcome.h"
#include "engine/directory_plan.h"

#include <optional>
#include <string>

namespace kd2 {

// Why a plan cannot run, in words (what happened and what to do) and facts; nothing when it can.
// `dir` is the directory as the command line names it.
std::optional<Refusal> planRefusal(const DirectoryPlan& plan, const std::string& dir);
// How many of the new names that exist stderr lists unless asked for all of them.
inline constexpr std::size_t ShortDuplicateList = 10;

// What stderr says before the refusal: the start index that had to be lowered, the new names that
// exist (the first ShortDuplicateList of them, or with `all` every one).
std::vector<std::string> planNotes(const DirectoryPlan& plan, long long requestedStart, bool all);

// The refusals of a run's register.
Refusal registerExists(const std::string& file);
Refusal registerInThePlan(const std::string& file);
Refusal registerNotWritten(const std::string& file, const std::string& why);

} // namespace kd2
