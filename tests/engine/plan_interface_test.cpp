// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The engine's plan as plain values, without any window: the names, the lowered index, the duplicates.
#include "engine/rename_plan.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kd2::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Numbers run from 1 without padding, so names("f", 3, ".jpg") gives f1.jpg, f2.jpg, f3.jpg; a
// count of 0 gives an empty list. No file is created: a test that needs the names on disk must
// touch them itself.
std::vector<std::string> names(const std::string& prefix, int count, const std::string& suffix) {
    std::vector<std::string> out;
    for (int i = 1; i <= count; ++i)
        out.push_back(prefix + std::to_string(i) + suffix);
    return out;
}

// One row of the naming table: what goes into the plan (files, start) and what must come out of
// it.
struct NamingCase {
    const char* label;
    int files;
    long long start;
    // Equals start unless the plan lowers it; compared with plan.start, which holds the index
    // really used.
    long long usedStart;
    bool lowered;
    // Only the two ends of the numbering are checked: the first shows the padding, the last shows
    // that the run ends within the limit.
    const char* first;
    const char* last;
};

class Naming : public ::testing::TestWithParam<NamingCase> {};

TEST_P(Naming, PadsToTheLargestIndexAndLowersAStartThatRunsPast9999) {
    const auto& c = GetParam();
    DirectorySnapshot empty;
    RenamePlan plan = planRename(names("f", c.files, ".jpg"), {"Obrazok", c.start, "JPG"}, empty);
    EXPECT_EQ(plan.start, c.usedStart);
    EXPECT_EQ(plan.lowered, c.lowered);
    // Must be an ASSERT: front() and back() below are undefined on an empty vector.
    ASSERT_EQ(plan.newNames.size(), static_cast<std::size_t>(c.files));
    EXPECT_EQ(plan.newNames.front(), c.first);
    EXPECT_EQ(plan.newNames.back(), c.last);
    EXPECT_THAT(plan.duplicates, IsEmpty());
}

// The width comes from the last index, start + files - 1. Five files from 96 end at 100, so 96
// becomes 096; ten from 0 end at 9 and need no padding, while ten from 1 end at 10 and do. Ten
// from 9991 would end at 10000, so the start drops to 9999 - 10 + 1 = 9990. A negative start is
// kept, as -2, -1, 0 stay below the limit. Each label becomes part of a test name, so it must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, Naming,
    ::testing::Values(NamingCase{"Twelve", 12, 1, 1, false, "Obrazok01.JPG", "Obrazok12.JPG"},
                      NamingCase{"TenFromZero", 10, 0, 0, false, "Obrazok0.JPG", "Obrazok9.JPG"},
                      NamingCase{"TenFromOne", 10, 1, 1, false, "Obrazok01.JPG", "Obrazok10.JPG"},
                      NamingCase{"FiveFrom96", 5, 96, 96, false, "Obrazok096.JPG", "Obrazok100.JPG"},
                      NamingCase{"UpTo9999", 10, 9990, 9990, false, "Obrazok9990.JPG", "Obrazok9999.JPG"},
                      NamingCase{"Lowered", 10, 9991, 9990, true, "Obrazok9990.JPG", "Obrazok9999.JPG"},
                      NamingCase{"TypedAboveTheLimit", 3, 12345, 9997, true, "Obrazok9997.JPG",
                                 "Obrazok9999.JPG"},
                      NamingCase{"NegativeTyped", 3, -2, -2, false, "Obrazok-2.JPG", "Obrazok0.JPG"}),
    [](const auto& info) { return std::string(info.param.label); });

// The highest start that fits is 10000 minus the count, and no value means the given start fits
// already. For 10001 files that would be -1, so 0 is returned: a value is present there although
// it equals the start given, which tells the caller that the files do not fit.
TEST(LoweredStartIndex, IsTheHighestStartThatFitsAndNeverBelowZero) {
    EXPECT_EQ(loweredStartIndex(9990, 10), std::nullopt);
    EXPECT_EQ(loweredStartIndex(9991, 10), 9990);
    EXPECT_EQ(loweredStartIndex(0, 10000), std::nullopt);
    EXPECT_EQ(loweredStartIndex(1, 10000), 0);
    EXPECT_EQ(loweredStartIndex(0, 10001), 0);
}

TEST(PlanInterface, MoreThanTenThousandFilesKeepTheirNamesAndAreAllDuplicates) {
    auto listed = names("f", 10001, ".JPG");
    TempDir dir;
    // The files must be on disk before the snapshot is read: each name is kept, and is a duplicate
    // because the snapshot holds that very name.
    for (const auto& n : listed)
        dir.touch(n);
    RenamePlan plan = planRename(listed, {"Obrazok", 1, "JPG"}, DirectorySnapshot::read(dir.path()));
    EXPECT_EQ(plan.start, 0);
    EXPECT_EQ(plan.newNames, listed);
    EXPECT_EQ(plan.duplicates.size(), listed.size());
}

TEST(PlanInterface, ADuplicateIsAnyEntryOfExactlyTheNewNameInPlanOrder) {
    TempDir dir;
    dir.touch("Obrazok3.JPG");
    dir.mkdir("Obrazok1.JPG");
    dir.touch(".Obrazok4.JPG");
    dir.touch("obrazok2.jpg"); // letter case differs: no duplicate
    RenamePlan plan =
        planRename(names("a", 4, ".jpg"), {"Obrazok", 1, "JPG"}, DirectorySnapshot::read(dir.path()));
    EXPECT_THAT(plan.newNames, ElementsAre("Obrazok1.JPG", "Obrazok2.JPG", "Obrazok3.JPG", "Obrazok4.JPG"));
    EXPECT_THAT(plan.duplicates, ElementsAre(0, 2));
}

// As a card compares: a name taken in another letter case is taken, the file's own old name too.
TEST(PlanInterface, IgnoringLetterCaseAnEntryOfTheNameInAnyCaseIsADuplicate) {
    TempDir dir;
    for (const char* n : {"obrazok2.jpg", "a1.jpg", "OBRAZOK3.JPG", "Obrazok5.jpg"})
        dir.touch(n);
    DirectorySnapshot entries = DirectorySnapshot::read(dir.path());
    // The z names are not on disk: the plan numbers whatever list it is given and looks only for
    // the new names in the snapshot. Obrazok1.jpg and Obrazok4.jpg are free in any case, which
    // leaves positions 1, 2 and 4.
    std::vector<std::string> listed = {"a1.jpg", "obrazok2.jpg", "z.jpg", "zz.jpg", "zzz.jpg"};
    RenamePlan ignored = planRename(listed, {"Obrazok", 1, "jpg"}, entries, LetterCase::Ignored);
    EXPECT_THAT(ignored.duplicates, ElementsAre(1, 2, 4));
    // Found only in another spelling: the file's own name (a case-only rename) and another entry's;
    // Obrazok5.jpg stands there as it is.
    EXPECT_THAT(ignored.caseOnly, ElementsAre(1, 2));
    RenamePlan exact = planRename(listed, {"Obrazok", 1, "jpg"}, entries, LetterCase::Significant);
    EXPECT_THAT(exact.duplicates, ElementsAre(4));
    EXPECT_THAT(exact.caseOnly, IsEmpty());
}

// The callbacks receive the position from 0, not the number in the name: the file named 1.x is
// reported as 0. The second pass reports a name even when nothing in the directory matches it.
TEST(PlanInterface, EachPassReportsEveryFileInOrder) {
    auto listed = names("a", 3, ".jpg");
    std::vector<std::int32_t> named, looked;
    auto newNames = newNamesOf(listed, {"", 1, "x"}, 1, [&](std::int32_t k) { named.push_back(k); });
    EXPECT_THAT(newNames, ElementsAre("1.x", "2.x", "3.x"));
    DirectorySnapshot empty;
    duplicatesOf(newNames, empty, LetterCase::Significant, [&](std::int32_t k) { looked.push_back(k); });
    EXPECT_THAT(named, ElementsAreArray({0, 1, 2}));
    EXPECT_THAT(looked, ElementsAreArray({0, 1, 2}));
}

// A window says a lowered start index before its gauge moves, and resets the gauge between passes.
TEST(PlanInterface, TheObserverHearsTheLoweredStartThenEachPassInOrder) {
    std::vector<std::string> heard;
    // The callbacks are given by position, so their order here must match the members of
    // PlanObserver.
    PlanObserver observer{[&](long long lowered) { heard.push_back("lowered " + std::to_string(lowered)); },
                          [&] { heard.push_back("begin"); },
                          [&](std::int32_t k) { heard.push_back("named " + std::to_string(k)); },
                          [&] { heard.push_back("names done"); },
                          [&](std::int32_t k) { heard.push_back("looked " + std::to_string(k)); }};
    DirectorySnapshot empty;
    // Two files from 9999 would end at 10000, so the start becomes 10000 - 2 = 9998; the observer
    // is told this new start, not the typed one.
    RenamePlan plan = planRename(names("a", 2, ".jpg"), {"x", 9999, "y"}, empty, {}, observer);
    EXPECT_EQ(plan.start, 9998);
    EXPECT_THAT(heard, ElementsAre("lowered 9998", "begin", "named 0", "named 1", "names done", "looked 0",
                                   "looked 1"));
}

struct RefusedCase {
    const char* label;
    const char* base;
    FileSystemKind kind;
    // Position of the first name that no file can bear, whatever the volume; empty when there is
    // none.
    std::optional<std::int32_t> badName;
    // Independent of badName: a slash on FAT sets both.
    std::optional<char32_t> refusedCharacter;
};

class RefusedNames : public ::testing::TestWithParam<RefusedCase> {};

// The first new name that no file can bear, and the first a card refuses, each found once, whatever
// else the plan found.
TEST_P(RefusedNames, AreFoundOnTheFirstNameThatBearsThem) {
    const auto& c = GetParam();
    DirectorySnapshot empty;
    // The base is part of all three names, so a bad character in it is always found first at
    // position 0.
    RenamePlan plan = planRename(names("a", 3, ".jpg"), {c.base, 1, "JPG"}, empty,
                                 VolumeRules(LetterCase::Significant, c.kind));
    EXPECT_EQ(plan.badName, c.badName);
    if (c.refusedCharacter) {
        // Stops the test here if there is no refusal, since reading through an empty optional is
        // undefined.
        ASSERT_TRUE(plan.volumeRefusal.has_value());
        EXPECT_EQ(plan.volumeRefusal->first, 0);
        EXPECT_EQ(plan.volumeRefusal->second.character, *c.refusedCharacter);
    } else {
        EXPECT_FALSE(plan.volumeRefusal.has_value());
    }
}

// The colon shows that a refusal depends on the volume: it passes on Other and is refused on
// exFAT, without making the name bad. The slash and the line break are bad even on Other, where no
// character is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedNames,
    ::testing::Values(RefusedCase{"PlainOnExt4", "Obrazok", FileSystemKind::Other, std::nullopt,
                                  std::nullopt},
                      RefusedCase{"SlashAnywhere", "a/b", FileSystemKind::Other, 0, std::nullopt},
                      RefusedCase{"LineBreak", "a\nb", FileSystemKind::Other, 0, std::nullopt},
                      RefusedCase{"ColonOnExt4", "a:b", FileSystemKind::Other, std::nullopt, std::nullopt},
                      RefusedCase{"ColonOnExfat", "a:b", FileSystemKind::Exfat, std::nullopt, U':'},
                      RefusedCase{"QuestionMarkOnFat", "a?", FileSystemKind::Fat, std::nullopt, U'?'},
                      RefusedCase{"SlashOnFat", "a/b", FileSystemKind::Fat, 0, U'/'}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
} // namespace kd2::test
