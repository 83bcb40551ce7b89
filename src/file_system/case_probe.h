// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "file_system/directory.h"

#include <string>

namespace kd2 {

// Asks the volume holding `directory` once whether it ignores letter case. `entries` is a reading of
// that directory just made. The first entry with a letter whose case-turned spelling is not an entry
// too is looked up under that spelling with one fstatat: found, the volume resolved it ignoring case
// (FUSE numbers each spelling of a name as an inode of its own, so the inode numbers cannot confirm
// it; a file of that spelling created in between can only make the plan refuse more). Both spellings
// listed: the volume tells them apart. No entry with a letter: the folder's casefold attribute
// decides, and without it every comparison reads alike either way, since no existing name has a
// letter whose case could differ. Nothing is ever created.
LetterCase probeLetterCase(const std::string& directory, const DirectorySnapshot& entries);

} // namespace kd2
