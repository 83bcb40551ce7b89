// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "file_system/wall_clock.h"

// The photo time module: reads when a picture was taken, with exiv2; loaded by the command line
// only for `--order taken`, so that no other start maps the metadata library. It lies beside the
// window module.
namespace kd2 {
inline constexpr const char* PhotoTimeModuleFile = "libkodrava2-photo-time.so";
inline constexpr const char* PhotoTimeEntryName = "kodrava2_taken_time";
// Writes the time the picture at `path` was taken into `taken` and returns true, or returns false
// where the file records none. Never throws.
using PhotoTimeEntry = bool(const char* path, WallClockTime* taken);
} // namespace kd2
