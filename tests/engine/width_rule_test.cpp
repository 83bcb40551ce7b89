// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "engine/width_rule.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kd2 {
namespace {

struct WidthCase {
    long long sum;   // start index + number of files
    long long index; // the number going into the name
    std::optional<std::string> text;
};

void PrintTo(const WidthCase& c, std::ostream* os) {
    *os << "sum " << c.sum << ", index " << c.index;
}

class WidthRule : public ::testing::TestWithParam<WidthCase> {};

// The text appended after what the buffer already holds, or none with the buffer left as it was.
std::optional<std::string> indexText(long long sum, long long index) {
    std::string out = "base";
    if (!appendIndexText(out, sum, index)) {
        EXPECT_EQ(out, "base");
        return std::nullopt;
    }
    return out.substr(4);
}

TEST_P(WidthRule, GivesTheIndexTextOrNone) {
    const auto& c = GetParam();
    EXPECT_EQ(indexText(c.sum, c.index), c.text);
}

const std::optional<std::string> none;

INSTANTIATE_TEST_SUITE_P(
    Table, WidthRule,
    ::testing::Values(
        // Up to 10: plain decimal, whatever the index, a typed negative one keeping its sign.
        WidthCase{10, 0, "0"}, WidthCase{10, 9, "9"}, WidthCase{3, 12, "12"}, WidthCase{1, 0, "0"},
        WidthCase{2, -3, "-3"}, WidthCase{10, -1, "-1"}, WidthCase{-45, -50, "-50"},
        // 11 to 100: two digits.
        WidthCase{11, 0, "00"}, WidthCase{11, 9, "09"}, WidthCase{11, 10, "10"}, WidthCase{100, 5, "05"},
        WidthCase{100, 99, "99"}, WidthCase{100, 100, none},
        // 101 to 1000: three digits.
        WidthCase{101, 0, "000"}, WidthCase{101, 9, "009"}, WidthCase{101, 10, "010"},
        WidthCase{101, 99, "099"}, WidthCase{101, 100, "100"}, WidthCase{1000, 7, "007"},
        WidthCase{1000, 999, "999"}, WidthCase{1000, 1000, none},
        // 1001 to 10000: four digits.
        WidthCase{1001, 0, "0000"}, WidthCase{1001, 9, "0009"}, WidthCase{1001, 10, "0010"},
        WidthCase{1001, 99, "0099"}, WidthCase{1001, 100, "0100"}, WidthCase{1001, 999, "0999"},
        WidthCase{1001, 1000, "1000"}, WidthCase{10000, 1, "0001"}, WidthCase{10000, 9999, "9999"},
        // Below 0 with a sum of 11 or more: no name.
        WidthCase{11, -1, none}, WidthCase{100, -3, none}, WidthCase{1001, -9, none},
        WidthCase{10000, -1, none},
        // Above 10000: no name at all.
        WidthCase{10001, 0, none}, WidthCase{10001, 5000, none}, WidthCase{10001, 9999, none},
        WidthCase{20000, 3, none}, WidthCase{10001, -1, none}));

} // namespace
} // namespace kd2
