// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "engine/rename_run.h"
#include "register/register_pairs.h"

#include <optional>
#include <string>
#include <vector>

namespace kd2 {

// Reads a register file. Throws PlatformError when it cannot be read, and when it is no register (no
// end mark after the pairs).
RegisterPairs readRegisterPairs(const std::string& path);

// Where a run cut off left each pair: renamed (new name present, old absent) or not yet (old name
// present, new absent). `stop` names the first pair in neither state or in both, or a name the
// register holds twice; then the states mean nothing and nothing may be renamed.
struct ResumeCheck {
    std::vector<bool> renamed;
    std::optional<std::string> stop;
};

// One reading of the register's directory, two lookups per pair, no other call.
// Throws PlatformError when the directory cannot be read.
ResumeCheck checkCutOffRun(const RegisterPairs& reg);

// For the undo's refusal, what the register's directory shows: every old name present and every new
// name absent (Undone: a run undone already, or cut off before its first rename); else the first pair
// whose new name is missing still having its old name, as a run cut off leaves it (CutOff). Reads the
// directory once; Other when it cannot.
enum class RegisterSeen { Other, CutOff, Undone };
RegisterSeen seenInDirectory(const RegisterPairs& reg);

// What resuming did with one pair: Ok, Err, or Already.
struct ResumedPair {
    PairMark mark = PairMark::Already;
    // The errno of a rename that failed (Err); 0 otherwise.
    int error = 0;
};
enum class ResumeDirection { Back, Forward };

// Renames every pair that is not yet where `direction` takes it, never replacing an entry, in pair
// order: Back renames the renamed pairs to their old names, Forward the others to their new names.
// `check` must be the passed check of `reg`.
std::vector<ResumedPair> resumeRun(const RegisterPairs& reg, const ResumeCheck& check,
                                   ResumeDirection direction);

} // namespace kd2
