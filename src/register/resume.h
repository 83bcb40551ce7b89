// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "engine/rename_run.h"
#include "messages/errors.h"
#include "register/register_pairs.h"

#include <optional>
#include <string>
#include <vector>

namespace kd2 {

// A file that reads but holds no register: the end mark after its pairs is missing.
class NotARegister : public PlatformError {
  public:
    using PlatformError::PlatformError;
};

// Reads a register file. Throws PlatformError when it cannot be read, NotARegister when it is no
// register.
RegisterPairs readRegisterPairs(const std::string& path);

// What the command line says of a file that is no register, in the messages' language: the undo and
// the resume say it in the same words.
std::string noRegisterText(const std::string& path);

// Pair k as "pair k + 1 (old >>> new)", as the messages about a register name it.
std::string describePair(const RegisterPairs& reg, std::size_t k);

// A reservation of the no-replace rename (RenameDirectory::holdsReservation) left under one name of
// pair `pair` by a run cut off between reserving that name and renaming onto it, while the pair's
// other name still holds the file.
struct LeftReservation {
    std::size_t pair;
    std::string name;
};

// Where a run cut off left each pair: renamed (new name present, old absent) or not yet (old name
// present, new absent). A run goes through its pairs in order, so only the one pair it was in the
// middle of can hold both names, and only on a volume that may hold reservations: there, a stamped
// reservation under the name that pair was to take, the file under its other name, is
// `reservation`, and the pair is where its file is. `stop` names the first pair in neither state, a
// pair holding both names otherwise, or a name the register holds twice; then the states mean
// nothing and nothing may be renamed. `unmarked` is an empty file without the stamp where the
// reservation would be, most likely one the run made and was cut off before stamping: `stop` then
// says so and what to do.
struct ResumeCheck {
    std::vector<bool> renamed;
    std::optional<LeftReservation> reservation;
    std::optional<LeftReservation> unmarked;
    std::optional<std::string> stop;
};

// One reading of the register's directory and two lookups per pair; a pair holding both names
// costs an fstatfs and a few lookups more, which tell a reservation. Throws PlatformError when the
// directory cannot be read.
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
    // The errno the rename reported: why an Err failed; on an Ok a note, for the rename took effect
    // all the same (the old name gone, a regular file under the new one); 0 when none was reported.
    int error = 0;
    // The pair's reservation (ResumeCheck::reservation), removed before it was resumed; when it
    // could not be removed, the pair is Err, `error` says why, and the pair is not renamed.
    std::string reservation;
    bool reservationRemoved = false;
};
enum class ResumeDirection { Back, Forward };

// Removes the reservation the check found, then renames every pair that is not yet where
// `direction` takes it, never replacing an entry, in pair order: Back renames the renamed pairs to
// their old names, Forward the others to their new names. `check` must be the passed check of `reg`.
std::vector<ResumedPair> resumeRun(const RegisterPairs& reg, const ResumeCheck& check,
                                   ResumeDirection direction);

} // namespace kd2
