// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "engine/listing_order.h"

#include <algorithm>
#include <numeric>

namespace kd2 {

// Pairs each listed file with a time, then sorts names and times together. The two vectors are
// tied by index: times[k] belongs to names[k]. In name order timesOf returns an empty vector, and
// orderByTime leaves names alone when the sizes differ, so a caller can run both in sequence
// whatever the order.
std::vector<FileTime> timesOf(const std::string& directory, const std::vector<std::string>& names,
                              const Ordering& ordering) {
    if (ordering.order == ListingOrder::Name) return {};
    std::vector<FileTime> times(names.size());
    std::vector<std::string> untimed;
    std::vector<std::size_t> untimedAt;
    for (std::size_t k = 0; k < names.size(); ++k) {
        if (ordering.order == ListingOrder::Taken && ordering.taken)
            times[k].time = ordering.taken(directory + (directory == "/" ? "" : "/") + names[k]);
        if (times[k].time) {
            times[k].source = TimeSource::Exif;
        } else {
            untimed.push_back(names[k]);
            untimedAt.push_back(k);
        }
    }
    // Only the files without a time taken are looked at again.
    auto modified = localModificationTimes(directory, untimed);
    for (std::size_t i = 0; i < untimed.size(); ++i) {
        // Maps back to the full list: if files 0 and 2 lacked a time, modified[1] goes to
        // times[2].
        FileTime& t = times[untimedAt[i]];
        t.time = modified[i];
        t.source = modified[i] ? TimeSource::Modified : TimeSource::None;
    }
    return times;
}

void orderByTime(std::vector<std::string>& names, std::vector<FileTime>& times) {
    if (times.size() != names.size()) return;
    std::vector<std::size_t> order(names.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Stable: the name order decides between equal times.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const auto &ta = times[a].time, &tb = times[b].time;
        // With a time missing, only timed before untimed counts as less; two untimed files tie,
        // which keeps the strict weak ordering the sort needs.
        if (!ta || !tb) return ta.has_value() && !tb.has_value();
        return *ta < *tb;
    });
    std::vector<std::string> orderedNames;
    std::vector<FileTime> orderedTimes;
    orderedNames.reserve(names.size());
    orderedTimes.reserve(times.size());
    for (std::size_t k : order) {
        // Moving is sound because each index occurs once in the permutation: order {2, 0, 1} puts
        // old names[2] first.
        orderedNames.push_back(std::move(names[k]));
        orderedTimes.push_back(times[k]);
    }
    names = std::move(orderedNames);
    times = std::move(orderedTimes);
}

} // namespace kd2
