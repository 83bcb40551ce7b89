// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "file_system/wall_clock.h"

#include <optional>
#include <string>

namespace kd2 {

// When the picture at `path` was taken, as its EXIF record says (DateTimeOriginal with
// SubSecTimeOriginal), read with exiv2 from a JPEG, a TIFF or a TIFF-based raw file. Nothing where
// the file records no such time, cannot be read, or is no picture exiv2 knows. Never throws, and
// says nothing on stderr.
std::optional<WallClockTime> takenTime(const std::string& path);

} // namespace kd2
