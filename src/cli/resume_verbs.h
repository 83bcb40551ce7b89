// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "register/resume.h"

#include <string>
#include <vector>

namespace kd2 {

// `undo --resume FILE` (Back) and `run --resume FILE` (Forward): checks every pair of the register
// against its directory, then renames back or carries forward. Returns the exit status.
int resumeVerb(const std::string& file, ResumeDirection direction, bool json, bool noJournal = false);

// The lines the plain undo adds when its check failed on a register that is already undone, or that
// a cut-off run left behind, with the reservationNotes; none otherwise.
std::vector<std::string> resumeHint(const std::string& file);
// The same of a register read already, whose directory shows it as `seen`.
std::vector<std::string> resumeHint(const RegisterPairs& reg, RegisterSeen seen, const std::string& file);
// A line for each reservation a cut-off run left in the register's directory, naming it and the way
// to remove it; none where there is none or its directory cannot be read.
std::vector<std::string> reservationNotes(const RegisterPairs& reg, const std::string& file);

} // namespace kd2
