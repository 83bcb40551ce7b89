// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "file_system/wall_clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kd2 {

namespace chr = std::chrono;

// Turns calendar fields into a count of seconds on a clock without a zone, and such counts back
// into ISO text. Fields are checked first, then become whole days since 1970 plus the time of day.
// File times are broken down in the local zone and go through the same conversion, so they compare
// directly with other values of that clock. The strftime formatting at the end works on system
// time instead and shares none of this.
std::optional<WallClockTime> wallClockTime(int year, int month, int day, int hour, int minute, int second,
                                           std::int32_t nanoseconds) {
    chr::year_month_day date{chr::year{year}, chr::month{static_cast<unsigned>(month)},
                             chr::day{static_cast<unsigned>(day)}};
    // A leap second (60) is a real time of day on a clock that shows it.
    if (!date.ok() || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 60 ||
        nanoseconds < 0 || nanoseconds > 999'999'999)
        return std::nullopt;
    std::int64_t days = chr::sys_days{date}.time_since_epoch().count();
    // Second 60 gets the same count as second 0 of the next minute, so isoText shows 23:59:60 as
    // 00:00:00 of the next day.
    return WallClockTime{days * 86400 + hour * 3600 + minute * 60 + second, nanoseconds};
}

std::string isoText(WallClockTime time) {
    std::int64_t days = time.seconds / 86400, rest = time.seconds % 86400;
    // Division truncates toward zero, so a moment before 1970 leaves a negative rest: -1 gives day
    // 0, rest -1, corrected to day -1, rest 86399, which is 1969-12-31T23:59:59.
    if (rest < 0) rest += 86400, --days;
    chr::year_month_day date{chr::sys_days{chr::days{days}}};
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(rest / 3600), static_cast<int>(rest / 60 % 60),
                  static_cast<int>(rest % 60));
    std::string out = text;
    if (time.nanoseconds == 0) return out;
    std::snprintf(text, sizeof text, ".%09d", time.nanoseconds);
    std::string fraction = text;
    // 345000000 becomes ".345000000", then ".345"; zero has returned already, so a digit always
    // follows the point.
    fraction.erase(fraction.find_last_not_of('0') + 1);
    return out + fraction;
}

namespace {

std::optional<WallClockTime> localModificationTime(int directoryFd, const std::string& name) {
    struct stat st {};
    if (::fstatat(directoryFd, name.c_str(), &st, 0) != 0) return std::nullopt;
    std::tm local{};
    if (!::localtime_r(&st.st_mtim.tv_sec, &local)) return std::nullopt;
    // tm_year counts from 1900 and tm_mon from 0.
    return wallClockTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                         local.tm_sec, static_cast<std::int32_t>(st.st_mtim.tv_nsec));
}

} // namespace

std::vector<std::optional<WallClockTime>> localModificationTimes(const std::string& directory,
                                                                 std::span<const std::string> names) {
    // One slot per name, in the same order; a failed lookup leaves its own slot empty.
    std::vector<std::optional<WallClockTime>> times(names.size());
    // Looked up by name in the one open directory, not by a path built for each.
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return times;
    for (std::size_t k = 0; k < names.size(); ++k)
        times[k] = localModificationTime(fd, names[k]);
    ::close(fd);
    return times;
}

std::string timeText(std::time_t time, const char* format, Zone zone) {
    std::tm parts{};
    if (zone == Zone::Utc)
        gmtime_r(&time, &parts);
    else
        localtime_r(&time, &parts);
    char text[64];
    // strftime returns 0 when the text and its terminator exceed the buffer, which gives an empty
    // string.
    return std::string(text, std::strftime(text, sizeof text, format, &parts));
}

} // namespace kd2
