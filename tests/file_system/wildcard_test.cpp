// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "file_system/wildcard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

using kd2::lessIgnoringCase;
using kd2::Wildcard;

struct Match {
    const char* mask;
    const char* name;
    bool matches;
};

const Match matchCases[] = {
    {"*.JPG", "a.jpg", true},
    {"*.JPG", "A.JPG", true},
    {"*.JPG", "b.Jpg", true},
    {"*.JPG", "a.jpeg", false},
    {"*.JPG", "ajpg", false},
    {"*.JPG", "a.b.jpg", true},
    {"*.JPG", "a.jpg.png", false},
    {"*.JPG", ".jpg", true},
    {"*.JPG", "\xff\xfe.jpg", true},
    {"*.jpg", "A.JPG", true},
    {"*.JPG", "JPG", false},
    {"*.JPG", "", false},
    {"*JPG", "xjpg", true},
    {"*", "a", true},
    {"*.", "a.", true},
    // A pattern ending in "." stands for names without an extension.
    {"*.", "README", true},
    {"*.", "a.txt", false},
    {"*.", "a.b.c", false},
    {"*.*", "README", true},
    {"*.*", "a.txt", true},
    {"*.*", "a.b.c", true},
    {"*.???", "a.txt", true},
    {"*.???", "B.TXT", true},
    {"*.???", "a.jpeg", false},
    {"*.???", "a.jp", false},
    {"*.???", "abcd", false},
    {"a?.jpg", "ab.jpg", true},
    {"a?.jpg", "a.jpg", false},
    {"*a*b", "xaxab", true},
    {"*a*b", "xaxba", false},
    {"*.bmp;*.dib", "x.bmp", true},
    {"*.bmp;*.dib", "y.DIB", true},
    {"*.bmp;*.dib", "z.png", false},
    // An empty pattern between separators matches nothing.
    {"*.bmp;", "a.txt", false},
    {";", "a", false},
    {"", "a", false},
};

void PrintTo(const Match& m, std::ostream* os) {
    *os << '"' << m.mask << "\" ~ \"" << m.name << '"';
}

class WildcardMatch : public testing::TestWithParam<Match> {};

TEST_P(WildcardMatch, AgreesWithTable) {
    EXPECT_EQ(Wildcard(GetParam().mask).matches(GetParam().name), GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(Cases, WildcardMatch, testing::ValuesIn(matchCases));

TEST(LessIgnoringCase, OrdersIgnoringCaseAndBreaksTiesByBytes) {
    EXPECT_TRUE(lessIgnoringCase("a.jpg", "B.jpg"));
    EXPECT_TRUE(lessIgnoringCase("a", "Z")); // bytewise 'Z' < 'a'
    EXPECT_TRUE(lessIgnoringCase("ab", "ABC"));
    EXPECT_TRUE(lessIgnoringCase("A.jpg", "a.jpg"));
    EXPECT_FALSE(lessIgnoringCase("a.jpg", "A.jpg"));
    EXPECT_FALSE(lessIgnoringCase("a.jpg", "a.jpg"));
    EXPECT_TRUE(lessIgnoringCase("z.jpg", "\xff.jpg")); // high bytes after ASCII, unsigned
}

// Every order the directory might give the names in ends in the same sorted list, and every two
// different names are ordered one way only.
TEST(LessIgnoringCase, IsAStableTotalOrder) {
    const std::vector<std::string> sorted = {"a", "A.jpg", "a.jpg", "B.jpg", "b.JPG", "Z.jpg", "\xff.jpg"};
    for (const auto& x : sorted)
        for (const auto& y : sorted)
            if (x != y) {
                EXPECT_NE(lessIgnoringCase(x, y), lessIgnoringCase(y, x)) << x << " / " << y;
            }

    std::vector<std::string> names = sorted;
    std::sort(names.begin(), names.end());
    do {
        std::vector<std::string> s = names;
        std::sort(s.begin(), s.end(), [](const auto& a, const auto& b) { return lessIgnoringCase(a, b); });
        ASSERT_EQ(s, sorted);
    } while (std::next_permutation(names.begin(), names.end()));
}

// The sort through keys gives the comparison's order, also where the keys cannot tell: names alike
// in their first 16 bytes, or apart only in case, in length, in zero bytes or in bytes above 127.
TEST(SortIgnoringCase, GivesTheOrderOfTheComparison) {
    std::vector<std::string> names;
    const std::string stems[] = {"Img_0000000000",
                                 "img_0000000000",
                                 "IMG_000000000",
                                 "img_00000000000",
                                 std::string("a\0", 2),
                                 std::string("a\0\0b", 4),
                                 "a",
                                 "A",
                                 "\xff",
                                 "Z",
                                 "_"};
    const std::string tails[] = {
        "", "1", "A", "a", "_b", "\xe9", std::string(1, '\0'), "12345678901234567890"};
    for (const auto& stem : stems)
        for (const auto& tail : tails)
            names.push_back(stem + tail);
    std::vector<std::string> expected = names;
    std::sort(expected.begin(), expected.end(),
              [](const auto& a, const auto& b) { return lessIgnoringCase(a, b); });
    std::reverse(names.begin(), names.end());
    kd2::sortIgnoringCase(names);
    EXPECT_EQ(names, expected);
}

} // namespace
