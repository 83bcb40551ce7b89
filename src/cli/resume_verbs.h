// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "register/resume.h"

#include <string>

namespace kd2 {

// `undo --resume FILE` (Back) and `run --resume FILE` (Forward): checks every pair of the register
// against its directory, then renames back or carries forward. Returns the exit status.
int resumeVerb(const std::string& file, ResumeDirection direction, bool json);

// The line the plain undo adds when its check failed on a register that is already undone, or that
// a cut-off run left behind; empty otherwise.
std::string resumeHint(const std::string& file);

} // namespace kd2
