// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "controls/line_list.h"
#include "register/register_pairs.h"
#include "settings/support_files.h"

namespace kd2 {

// Throws PlatformError for a directory whose path holds a line break: line 0 of a register holds it,
// and a break would split it and shift every pair, so that an undo renames files in another folder.
void checkRegisterDirectory(const std::string& directory);

// The lines of the register file the export writes: the line template with the register's lines
// laid over it. Throws PlatformError as checkRegisterDirectory does, or for a template that cannot
// be read.
LineList exportedLines(const SupportFiles& support, const RegisterPairs& reg);
// The export into `file`, as the window makes it into the file its save dialog was given: those
// lines written whole and flushed. Throws PlatformError as exportedLines does, or when the file
// cannot be written.
void exportRegister(const SupportFiles& support, const RegisterPairs& reg, const std::string& file);

} // namespace kd2
