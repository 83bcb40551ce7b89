// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "controls/spin_edit.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace kd2 {

SpinEdit::SpinEdit(long long minValue, long long maxValue, long long value, std::string hint)
    : Control(std::move(hint)), MinValue(minValue), MaxValue(maxValue) {
    setValue(value);
}

long long SpinEdit::value() const {
    return readDecimalInteger(Text());
}

void SpinEdit::setValue(long long v) {
    // std::clamp requires MinValue <= MaxValue. Typed text is normalised as well: "007" within the
    // limits becomes "7".
    Text = std::to_string(std::clamp(v, MinValue, MaxValue));
}

long long readDecimalInteger(const std::string& text) {
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && *first == '+') {
        ++first;
        // from_chars accepts a minus but no plus, so the plus is skipped by hand; without this
        // test "+-5" would read as -5.
        if (first != last && *first == '-') return 0;
    }
    std::int32_t v = 0;
    auto [end, ec] = std::from_chars(first, last, v);
    // Both "12a" (stops early) and "2147483648" (out of range) give 0.
    if (ec != std::errc() || end != last || first == last) return 0;
    return v;
}

} // namespace kd2
