// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "file_system/wall_clock.h"

#include <optional>
#include <string_view>

namespace kd2 {

// The moment an EXIF date and time ("2024:05:01 10:11:12", as DateTimeOriginal holds it) and its
// fraction of a second (SubSecTimeOriginal: the digits after the point, "345" for .345) stand for.
// Nothing where the date and time is blank or no real moment; a fraction that is no digits is left
// out, and digits past the ninth are dropped.
std::optional<WallClockTime> exifTime(std::string_view dateTime, std::string_view subSecond = {});

} // namespace kd2
