// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "photo_time/exif_time.h"

#include <charconv>

namespace kd2 {
namespace {

// The decimal number of exactly `length` digits at `at`, or -1.
int digitsAt(std::string_view text, std::size_t at, std::size_t length) {
    // Tested before the pointers below are formed, so that from_chars gets no range past the end
    // of the text.
    if (at + length > text.size()) return -1;
    int value = 0;
    auto [end, error] = std::from_chars(text.data() + at, text.data() + at + length, value);
    // from_chars stops at the first character that is no digit and still reports success: "1a"
    // would pass as 1 without the test of `end`.
    return error == std::errc() && end == text.data() + at + length ? value : -1;
}

// Reads the digits as a fraction filled up with zeros to nine places: "345" gives 345000000, "05"
// gives 50000000.
std::int32_t nanosecondsOf(std::string_view subSecond) {
    while (!subSecond.empty() && (subSecond.back() == ' ' || subSecond.back() == '\0'))
        subSecond.remove_suffix(1);
    if (subSecond.empty() || subSecond.size() > 32) return 0;
    std::int32_t value = 0;
    for (std::size_t k = 0; k < 9; ++k) {
        char c = k < subSecond.size() ? subSecond[k] : '0';
        if (c < '0' || c > '9') return 0;
        value = value * 10 + (c - '0');
    }
    // Digits past the ninth do not count but must still be digits: "1234567890x" gives 0. The min
    // keeps substr from throwing on a shorter text.
    for (char c : subSecond.substr(std::min<std::size_t>(9, subSecond.size())))
        if (c < '0' || c > '9') return 0;
    return value;
}

} // namespace

std::optional<WallClockTime> exifTime(std::string_view dateTime, std::string_view subSecond) {
    // "YYYY:MM:DD HH:MM:SS"; some writers put "-" between the date's parts or "T" before the time.
    if (dateTime.size() < 19) return std::nullopt;
    auto is = [&](std::size_t at, std::string_view allowed) {
        return allowed.find(dateTime[at]) != std::string_view::npos;
    };
    if (!is(4, ":-") || !is(7, ":-") || !is(10, " T") || !is(13, ":") || !is(16, ":")) return std::nullopt;
    int year = digitsAt(dateTime, 0, 4), month = digitsAt(dateTime, 5, 2), day = digitsAt(dateTime, 8, 2);
    int hour = digitsAt(dateTime, 11, 2), minute = digitsAt(dateTime, 14, 2),
        second = digitsAt(dateTime, 17, 2);
    // Only unreadable fields are caught here; a month of 13 goes on to wallClockTime.
    if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0) return std::nullopt;
    return wallClockTime(year, month, day, hour, minute, second, nanosecondsOf(subSecond));
}

} // namespace kd2
