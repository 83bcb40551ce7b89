// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The order the plan numbers a directory's files in: by name (the listing's), by the time each
// picture was taken with the modification time in its place where a file records none, or by the
// modification time; equal times in name order.
#include "engine/directory_plan.h"
#include "support/modified_time.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

namespace kd2::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ListingOrderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ::setenv("TZ", "UTC0", 1);
        ::tzset();
        // In name order: a, B, c, d. Modified: d, c, B, a (a and B at the same second).
        for (auto [name, modified] : std::map<std::string, std::string>{{"a.jpg", "2024-01-04 00:00:00"},
                                                                        {"B.JPG", "2024-01-04 00:00:00"},
                                                                        {"c.jpg", "2024-01-02 00:00:00"},
                                                                        {"d.jpg", "2024-01-01 00:00:00"}}) {
            dir.touch(name);
            setModified(dir.file(name), modified);
        }
    }
    // The time taken as a face would read it: here from a table, by the file's name.
    TakenTime takenFrom(std::map<std::string, WallClockTime> taken) {
        return [this, taken](const std::string& path) -> std::optional<WallClockTime> {
            asked.push_back(path);
            auto found = taken.find(path.substr(path.rfind('/') + 1));
            if (found == taken.end()) return std::nullopt;
            return found->second;
        };
    }
    DirectoryPlan plan(Ordering ordering) {
        return planDirectory(dir.path(), {"Obrazok", 1, "jpg"}, {}, std::move(ordering));
    }

    TempDir dir;
    std::vector<std::string> asked;
};

WallClockTime at(int day, int hour, std::int32_t nanoseconds = 0) {
    return *wallClockTime(2024, 1, day, hour, 0, 0, nanoseconds);
}

std::vector<std::string> texts(const std::vector<FileTime>& times) {
    std::vector<std::string> out;
    for (const FileTime& t : times)
        out.push_back((t.time ? isoText(*t.time) : "none") + (t.source == TimeSource::Exif       ? " exif"
                                                              : t.source == TimeSource::Modified ? " modified"
                                                                                                 : ""));
    return out;
}

TEST_F(ListingOrderTest, NameOrderIsTheListingsAndAsksForNoTime) {
    DirectoryPlan p = plan({ListingOrder::Name, takenFrom({{"d.jpg", at(1, 0)}})});
    EXPECT_THAT(p.names, ElementsAre("a.jpg", "B.JPG", "c.jpg", "d.jpg"));
    EXPECT_THAT(p.times, IsEmpty());
    EXPECT_THAT(asked, IsEmpty());
    EXPECT_EQ(p.order, ListingOrder::Name);
}

TEST_F(ListingOrderTest, ModifiedOrdersByTheModificationTimeAndEqualTimesByName) {
    DirectoryPlan p = plan({ListingOrder::Modified, takenFrom({{"d.jpg", at(9, 0)}})});
    EXPECT_THAT(p.names, ElementsAre("d.jpg", "c.jpg", "a.jpg", "B.JPG"));
    EXPECT_THAT(texts(p.times), ElementsAre("2024-01-01T00:00:00 modified", "2024-01-02T00:00:00 modified",
                                            "2024-01-04T00:00:00 modified", "2024-01-04T00:00:00 modified"));
    EXPECT_THAT(asked, IsEmpty()) << "the time taken is not asked for";
    // The new names follow the order: the first modified is the first numbered.
    EXPECT_THAT(p.plan.newNames, ElementsAre("Obrazok1.jpg", "Obrazok2.jpg", "Obrazok3.jpg", "Obrazok4.jpg"));
}

TEST_F(ListingOrderTest, TakenOrdersByTheTimeTakenAndAFileWithoutOneByItsModificationTime) {
    // c was taken last, a first; d and B record no time and stand by their modification times, which
    // fall between. d was modified the moment a was taken: the name order puts a first.
    DirectoryPlan p = plan({ListingOrder::Taken, takenFrom({{"a.jpg", at(1, 0)}, {"c.jpg", at(5, 0)}})});
    EXPECT_THAT(p.names, ElementsAre("a.jpg", "d.jpg", "B.JPG", "c.jpg"));
    EXPECT_THAT(texts(p.times), ElementsAre("2024-01-01T00:00:00 exif", "2024-01-01T00:00:00 modified",
                                            "2024-01-04T00:00:00 modified", "2024-01-05T00:00:00 exif"));
    // Each file asked once, by its path in the directory.
    EXPECT_THAT(asked,
                ElementsAre(dir.file("a.jpg"), dir.file("B.JPG"), dir.file("c.jpg"), dir.file("d.jpg")));
    EXPECT_EQ(p.order, ListingOrder::Taken);
}

TEST_F(ListingOrderTest, EqualTimesTakenKeepTheNameOrder) {
    // A burst: the same second, told apart by the fraction for two of them only.
    DirectoryPlan p = plan({ListingOrder::Taken, takenFrom({{"a.jpg", at(1, 0, 20)},
                                                            {"B.JPG", at(1, 0, 10)},
                                                            {"c.jpg", at(1, 0, 20)},
                                                            {"d.jpg", at(1, 0, 20)}})});
    EXPECT_THAT(p.names, ElementsAre("B.JPG", "a.jpg", "c.jpg", "d.jpg"));
}

TEST(OrderByTime, PutsFilesWithoutATimeLastInNameOrder) {
    std::vector<std::string> names = {"a", "b", "c", "d"};
    std::vector<FileTime> times = {{std::nullopt, TimeSource::None},
                                   {at(2, 0), TimeSource::Modified},
                                   {std::nullopt, TimeSource::None},
                                   {at(1, 0), TimeSource::Exif}};
    orderByTime(names, times);
    EXPECT_THAT(names, ElementsAre("d", "b", "a", "c"));
    EXPECT_EQ(times[0].source, TimeSource::Exif);
    EXPECT_EQ(times[3].source, TimeSource::None);
}

} // namespace
} // namespace kd2::test
