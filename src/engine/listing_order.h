// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "file_system/wall_clock.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kd2 {

// The order the plan numbers the listed files in: the listing's (by name, as the file list sorts),
// by the time each picture was taken, or by the modification time.
enum class ListingOrder { Name, Taken, Modified };

// Where a file's time came from: the picture's own record of when it was taken, the file's
// modification time, or nowhere (the file could not be looked at).
enum class TimeSource { Exif, Modified, None };

struct FileTime {
    std::optional<WallClockTime> time;
    TimeSource source = TimeSource::None;
};

// The time the picture at `path` was taken, as its file records it; nothing where it records none
// (or is no picture). Supplied by a face: the engine reads no picture metadata itself.
using TakenTime = std::function<std::optional<WallClockTime>(const std::string& path)>;

struct Ordering {
    ListingOrder order = ListingOrder::Name;
    TakenTime taken; // asked only in ListingOrder::Taken
};

// The time of each of `names` (files in `directory`) that `ordering` orders by: the time taken, or
// where a file has none its modification time; or the modification time alone. Empty in name order.
std::vector<FileTime> timesOf(const std::string& directory, const std::vector<std::string>& names,
                              const Ordering& ordering);

// `names` (in name order) and their `times` reordered together by time, earliest first; files of
// equal times keep their name order, and files without a time come last.
void orderByTime(std::vector<std::string>& names, std::vector<FileTime>& times);

} // namespace kd2
