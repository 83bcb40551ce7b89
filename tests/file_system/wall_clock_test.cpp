// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Moments of a wall clock without a zone: made from a date and a time, written as ISO 8601, and read
// from a file's modification time on the local clock.
#include "file_system/wall_clock.h"
#include "support/modified_time.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace kd2::test {
namespace {

TEST(WallClock, IsWrittenAsIsoTextWithTheFractionAsFarAsItIsNotZero) {
    const struct {
        int year, month, day, hour, minute, second, nanoseconds;
        const char* expected;
    } cases[] = {
        {2024, 5, 1, 10, 11, 12, 0, "2024-05-01T10:11:12"},
        {2024, 5, 1, 10, 11, 12, 345'000'000, "2024-05-01T10:11:12.345"},
        {2024, 5, 1, 10, 11, 12, 1, "2024-05-01T10:11:12.000000001"},
        {1970, 1, 1, 0, 0, 0, 0, "1970-01-01T00:00:00"},
        {1969, 12, 31, 23, 59, 59, 500'000'000, "1969-12-31T23:59:59.5"},
        {1900, 3, 1, 0, 0, 0, 0, "1900-03-01T00:00:00"},
        {2000, 2, 29, 23, 59, 60, 0, "2000-03-01T00:00:00"}, // a leap second reads as the next minute
    };
    for (const auto& c : cases) {
        auto time = wallClockTime(c.year, c.month, c.day, c.hour, c.minute, c.second, c.nanoseconds);
        ASSERT_TRUE(time) << c.expected;
        EXPECT_EQ(isoText(*time), c.expected);
    }
}

TEST(WallClock, RefusesDatesAndTimesThatAreNoRealOnes) {
    const int cases[][7] = {{2023, 2, 29, 0, 0, 0, 0},
                            {2024, 13, 1, 0, 0, 0, 0},
                            {2024, 0, 1, 0, 0, 0, 0},
                            {2024, 4, 31, 0, 0, 0, 0},
                            {2024, 1, 0, 0, 0, 0, 0},
                            {2024, 1, 1, 24, 0, 0, 0},
                            {2024, 1, 1, 0, 60, 0, 0},
                            {2024, 1, 1, 0, 0, 61, 0},
                            {2024, 1, 1, -1, 0, 0, 0},
                            {2024, 1, 1, 0, 0, 0, -1},
                            {2024, 1, 1, 0, 0, 0, 1'000'000'000}};
    for (const auto& c : cases)
        EXPECT_FALSE(wallClockTime(c[0], c[1], c[2], c[3], c[4], c[5], c[6]))
            << c[0] << "-" << c[1] << "-" << c[2] << " " << c[3] << ":" << c[4] << ":" << c[5] << "." << c[6];
}

// The zone of the process for one test, as TZ sets it.
class LocalZone {
  public:
    explicit LocalZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) saved_ = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~LocalZone() {
        if (saved_.empty())
            ::unsetenv("TZ");
        else
            ::setenv("TZ", saved_.c_str(), 1);
        ::tzset();
    }

  private:
    std::string saved_;
};

TEST(WallClock, AModificationTimeIsReadOnTheLocalClockWithItsNanoseconds) {
    TempDir dir;
    dir.touch("a.jpg");
    dir.touch("b.jpg");
    setModified(dir.file("a.jpg"), "2024-05-01 10:11:12", 250'000'000);
    setModified(dir.file("b.jpg"), "2024-12-31 23:30:00");
    const std::vector<std::string> names = {"a.jpg", "missing.jpg", "b.jpg"};
    const struct {
        const char* zone;
        const char* a;
        const char* b;
    } zones[] = {{"UTC0", "2024-05-01T10:11:12.25", "2024-12-31T23:30:00"},
                 // Central Europe: summer time in May, winter time on New Year's Eve, into the next year.
                 {"CET-1CEST,M3.5.0,M10.5.0/3", "2024-05-01T12:11:12.25", "2025-01-01T00:30:00"}};
    for (const auto& z : zones) {
        LocalZone zone(z.zone);
        auto times = localModificationTimes(dir.path(), names);
        ASSERT_EQ(times.size(), 3u);
        ASSERT_TRUE(times[0] && times[2]) << z.zone;
        EXPECT_EQ(isoText(*times[0]), z.a);
        EXPECT_FALSE(times[1]) << "a file that is not there has no time";
        EXPECT_EQ(isoText(*times[2]), z.b);
    }
    auto none = localModificationTimes(dir.file("missing"), names);
    EXPECT_EQ(none, (std::vector<std::optional<WallClockTime>>(3)));
}

} // namespace
} // namespace kd2::test
