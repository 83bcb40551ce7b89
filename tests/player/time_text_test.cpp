// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "player/time_text.h"

#include <gtest/gtest.h>

namespace kd2::test {
namespace {

// Checks the text of a time at the turns of seconds, minutes and hours, where minutes simply go on
// past 59.
TEST(TimeText, MinutesAndTwoDigitSecondsWithoutAnHoursField) {
    struct Case {
        int seconds;
        const char* text;
    } cases[] = {{0, "0:00"},        {9, "0:09"},
                 {10, "0:10"},       {59, "0:59"},
                 {60, "1:00"},       {61, "1:01"},
                 {599, "9:59"},      {600, "10:00"},
                 {3599, "59:59"},    {3600, "60:00"},
                 {3725, "62:05"},    {36000, "600:00"},
                 {86399, "1439:59"}, {2147483647, "35791394:07"}};
    for (const auto& c : cases)
        EXPECT_EQ(timeText(c.seconds), c.text) << c.seconds << " s";
}

} // namespace
} // namespace kd2::test
