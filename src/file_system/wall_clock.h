// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <compare>
#include <cstdint>
#include <ctime>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kd2 {

// A moment as a wall clock shows it, with no time zone: what a camera writes into a picture, and a
// file's modification time as the local clock showed it. Two of them compare as moments of one clock.
struct WallClockTime {
    std::int64_t seconds = 0; // since 1970-01-01 00:00:00 of the same clock
    std::int32_t nanoseconds = 0;
    auto operator<=>(const WallClockTime&) const = default;
};

// The moment of a calendar date and a time of day; nothing when the date or the time is no real one.
std::optional<WallClockTime> wallClockTime(int year, int month, int day, int hour, int minute, int second,
                                           std::int32_t nanoseconds = 0);
// "2024-05-01T10:11:12.345" (ISO 8601 without a zone): the fraction of a second as far as it is not
// zero, none when it is.
std::string isoText(WallClockTime time);
// A moment of the system's clock in strftime's `format`, in UTC or in the local time zone.
enum class Zone { Utc, Local };
std::string timeText(std::time_t time, const char* format, Zone zone);
// The modification time of each file `names` in `directory` (a link followed), as the local clock
// (TZ) showed it; nothing for a file that cannot be looked at, or for all when the directory cannot.
std::vector<std::optional<WallClockTime>> localModificationTimes(const std::string& directory,
                                                                 std::span<const std::string> names);

} // namespace kd2
