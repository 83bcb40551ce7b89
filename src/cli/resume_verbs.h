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

// What the register's directory shows of the register FILE; Other when it cannot be read.
RegisterSeen registerSeen(const std::string& file);
// The lines the plain undo adds when its check failed on a register that is already undone, or that
// a cut-off run left behind, with the reservationNotes; none otherwise.
std::vector<std::string> resumeHint(const std::string& file);
// A line for each reservation a cut-off run left in the register's directory, naming it and the way
// to remove it; none where there is none or the register cannot be read.
std::vector<std::string> reservationNotes(const std::string& file);

} // namespace kd2
