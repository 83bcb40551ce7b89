// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <string>

namespace kd2 {

// `undo FILE`: the register read and checked as the window's import checks it, then every new name
// renamed back to its old one. Returns the exit status.
int undoVerb(const std::string& file, bool json, bool noJournal = false);

} // namespace kd2
