// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "cli/session.h"
#include "cli/shown_pairs.h"
#include "engine/directory_plan.h"

#include <string>
#include <vector>

namespace kd2 {

// Exit statuses, the same for every verb.
enum ExitStatus {
    Done = 0,       // the plan can run; every pair renamed " OK"; support files installed
    Refused = 1,    // the plan or the register cannot run: nothing renamed, nothing written
    Unusable = 2,   // usage error, missing support file, a directory that cannot be read
    Partial = 3,    // the run went through its pairs, and some are marked " ERR"
    RolledBack = 4, // run --atomic met a failing pair and renamed every pair it had done back
    NotPutBack = 5, // run --atomic met a failing pair, and some pair it had done could not be put back
};

// Why a plan cannot run, in words for stderr (what happened and what to do); empty when it can.
// A plan can run when it found files, no new name exists, its start index was not lowered and every
// new name can be a file name, on the directory's volume too (a card refuses ":" and "?").
std::vector<std::string> planRefusal(const Session& session);
// The same of a plan made by the engine alone; `dir` is the directory as the command line names it.
std::vector<std::string> planRefusal(const DirectoryPlan& plan, const std::string& dir);

// A register written over one of the files the run renames would be renamed away with them.
bool isOneOfThePairs(const ShownPairs& pairs, const std::string& directory, const std::string& file);
std::string registerInPlanText(const std::string& file);

} // namespace kd2
