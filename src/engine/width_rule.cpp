// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "engine/width_rule.h"

#include <charconv>
#include <iterator>

namespace kd2 {

// Formats the index in a stack buffer and appends it, zero-padded once the sum passes 10; both
// refusals come before the first append.
bool appendIndexText(std::string& out, long long sum, long long index) {
    if (sum > 10 && (sum > 10000 || index < 0)) return false;
    char digits[24];
    auto [end, error] = std::to_chars(std::begin(digits), std::end(digits), index);
    auto count = static_cast<std::size_t>(end - digits);
    if (sum <= 10) {
        out.append(digits, count);
        return true;
    }
    // The sum is one past the largest index: start 1 with 99 files gives 100, so width 2 and 7
    // becomes 07.
    std::size_t width = sum <= 100 ? 2 : sum <= 1000 ? 3 : 4;
    if (count > width) return false;
    out.append(width - count, '0').append(digits, count);
    return true;
}

} // namespace kd2
