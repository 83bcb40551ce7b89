// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "file_system/case_probe.h"
#include "file_system/letter_case.h"
#include "support/exfat_fixture.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

namespace kd2::test {
namespace {

struct CaseRow {
    const char* name;
    const char* folded;
    const char* turned;
};

// UTF-8 letters of Slovak names fold as a card's upcase table does; bytes that are no UTF-8 (a
// Windows-1250 name, a cut sequence, an over-long form) stay as they are.
const CaseRow caseRows[] = {
    {"obrazok1.jpg", "OBRAZOK1.JPG", "OBRAZOK1.JPG"},
    {"Obrazok1.JPG", "OBRAZOK1.JPG", "oBRAZOK1.jpg"},
    {"0001_2.", "0001_2.", "0001_2."},
    {"\xc4\x8d"
     "as.jpg",
     "\xc4\x8c"
     "AS.JPG",
     "\xc4\x8c"
     "AS.JPG"},                                             // čas.jpg
    {"Obr\xc3\xa1zok", "OBR\xc3\x81ZOK", "oBR\xc3\x81ZOK"}, // Obrázok
    {"\xe8"
     "as.jpg",
     "\xe8"
     "AS.JPG",
     "\xe8"
     "AS.JPG"},                              // č in Windows-1250
    {"a\xc4", "A\xc4", "A\xc4"},             // a cut sequence
    {"\xc1\x81x", "\xc1\x81X", "\xc1\x81X"}, // an over-long form
    {"", "", ""},
};

TEST(LetterCase, NamesFoldAndTurnLetterByLetter) {
    for (const auto& row : caseRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(caseFolded(row.name), row.folded);
        EXPECT_EQ(caseTurned(row.name), row.turned);
    }
}

TEST(LetterCase, EqualityAndHashFollowTheFoldedNames) {
    // Eight bytes at a time: the bytes that differ from a letter only in bit 5 (@ `, [ {, ^ ~, _ DEL)
    // must not pass for letters, in the first word, across words and in the tail.
    const char* names[] = {"Img_000001.JPG",
                           "img_000001.jpg",
                           "Img_000001.JP{",
                           "IMG_000001.JP[",
                           "ABCDEFGH@x",
                           "abcdefgh`x",
                           "abcdefgh@X",
                           "zzzzzzzzZZ",
                           "ZZZZZZZZzz",
                           "[aaaaaaa",
                           "{AAAAAAA",
                           "^_^_^_^_",
                           "~\x7f~\x7f~\x7f~\x7f",
                           "Obrazok1.jpg",
                           "OBRAZOK1.JPG",
                           "obrazok1.jpg",
                           "obrazok2.jpg",
                           "\xc4\x8d"
                           "as.jpg",
                           "\xc4\x8c"
                           "AS.JPG",
                           "\xe8"
                           "as.jpg",
                           "\xc8"
                           "as.jpg",
                           "",
                           "x"};
    for (const char* a : names)
        for (const char* b : names) {
            SCOPED_TRACE(std::string(a) + " / " + b);
            bool same = caseFolded(a) == caseFolded(b);
            EXPECT_EQ(equalIgnoringCase(a, b), same);
            if (same) {
                EXPECT_EQ(hashIgnoringCase(a), hashIgnoringCase(b));
            }
        }
}

TEST(LetterCase, AReadingFindsEveryEntryExactlyOrWithCaseIgnored) {
    TempDir dir;
    for (const char* n : {"obrazok1.jpg",
                          "\xc4\x8d"
                          "as.JPG",
                          "Sub", "a.jpg", "A.JPG"})
        dir.touch(n);
    DirectorySnapshot entries = DirectorySnapshot::read(dir.path());
    for (const char* n : {"Obrazok1.jpg", "OBRAZOK1.JPG", "obrazok1.jpg",
                          "\xc4\x8c"
                          "as.jpg",
                          "sUB", "a.Jpg"})
        EXPECT_TRUE(entries.containsIgnoringCase(n)) << n;
    for (const char* n : {"obrazok2.jpg", "obrazok1.jp", "as.jpg", ""})
        EXPECT_FALSE(entries.containsIgnoringCase(n)) << n;
    // The exact lookup keeps to the bytes: both spellings of a.jpg are there, no third one.
    for (const char* n : {"a.jpg", "A.JPG", "obrazok1.jpg"})
        EXPECT_TRUE(entries.contains(n)) << n;
    for (const char* n : {"a.JPG", "Obrazok1.jpg", "sub"})
        EXPECT_FALSE(entries.contains(n)) << n;
}

// What an ordinary Linux folder is: case-sensitive, whatever names it holds.
struct ProbeRow {
    const char* what;
    std::vector<std::string> names;
};

TEST(LetterCaseProbe, AnOrdinaryFolderTellsCaseApart) {
    const ProbeRow rows[] = {
        {"letters", {"b.jpg", "obrazok1.jpg"}},
        {"both spellings", {"a.jpg", "A.JPG"}},
        {"no letter", {"0001", "0002"}},
        {"empty", {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        TempDir dir;
        for (const auto& n : row.names)
            dir.touch(n);
        EXPECT_EQ(probeLetterCase(dir.path(), DirectorySnapshot::read(dir.path())), LetterCase::Significant);
        EXPECT_EQ(dir.names().size(), row.names.size()) << "the probe created a file";
    }
}

TEST_F(ExfatTest, TheProbeFindsThatACardIgnoresCaseAndCreatesNothing) {
    const ProbeRow rows[] = {
        {"a lower-case name", {"obrazok1.jpg"}},
        {"a camera's names", {"DSC0001.JPG", "DSC0002.JPG"}},
        {"a folder and a digit name", {"0001", "DCIM"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        std::string onCard = file(row.what);
        ASSERT_EQ(::mkdir(onCard.c_str(), 0755), 0) << errno;
        for (const auto& n : row.names)
            writeFile(onCard + "/" + n, n);
        EXPECT_EQ(probeLetterCase(onCard, DirectorySnapshot::read(onCard)), LetterCase::Ignored);
        EXPECT_EQ(DirectorySnapshot::read(onCard).entryCount(), row.names.size())
            << "the probe created a file";
    }
}

// With no letter in any name, exact comparison is what the card would do: no existing name has a
// letter whose case could differ from a new name's. FUSE reports no casefold attribute.
TEST_F(ExfatTest, ACardFolderWithoutLettersIsComparedExactly) {
    writeFile(file("0001"), "1");
    EXPECT_EQ(probeLetterCase(mountPoint, DirectorySnapshot::read(mountPoint)), LetterCase::Significant);
}

} // namespace
} // namespace kd2::test
