// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "cli/shown_pairs.h"

#include <string>
#include <vector>

namespace kd2 {

// Each failed pair of a run with its cause, as "from -> to: why", then how many failed.
std::vector<std::string> runNotes(const ShownPairs& pairs);
// What a rolled-back run (run --atomic) says on stderr: the pair that failed and why, what was
// renamed back, and each pair that could not be put back with how to finish the job.
std::vector<std::string> rollbackNotes(const ShownPairs& pairs, const std::string& registerFile);
// Every pair the rolled-back run had renamed bears its old name again.
bool everyPairPutBack(const RunResult& run);

} // namespace kd2
