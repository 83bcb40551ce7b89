// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <sys/stat.h>

namespace kd2::test {

// The file's modification time set to this moment of the UTC clock, "2024-05-01 10:11:12" (whole
// seconds) and `nanoseconds`.
inline void setModified(const std::string& path, const std::string& utc, long nanoseconds = 0) {
    std::tm t{};
    if (std::sscanf(utc.c_str(), "%d-%d-%d %d:%d:%d", &t.tm_year, &t.tm_mon, &t.tm_mday, &t.tm_hour,
                    &t.tm_min, &t.tm_sec) != 6)
        throw std::invalid_argument("not a time: " + utc);
    t.tm_year -= 1900;
    t.tm_mon -= 1;
    timespec times[2] = {{::timegm(&t), nanoseconds}, {::timegm(&t), nanoseconds}};
    if (::utimensat(AT_FDCWD, path.c_str(), times, 0) != 0) throw std::runtime_error("utimensat " + path);
}

} // namespace kd2::test
