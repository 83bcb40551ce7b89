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

TEST(LetterCase, AsciiLettersTurnAloneWhereEveryCaseIgnoringVolumeAgrees) {
    EXPECT_EQ(asciiCaseTurned("\xc4\xb1.Jpg"), "\xc4\xb1.jPG"); // ı.Jpg: the ı stays
    EXPECT_EQ(asciiCaseTurned("\xc4\x8d@[`{"), "\xc4\x8d@[`{"); // č and the bytes beside the letters
    EXPECT_EQ(asciiCaseTurned(""), "");
}

std::string asciiLower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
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
            bool sameAscii = asciiLower(a) == asciiLower(b);
            EXPECT_EQ(equalIgnoringAsciiCase(a, b), sameAscii);
            // One index finds both: names alike in ASCII letters are alike in every letter.
            if (sameAscii) {
                EXPECT_TRUE(same);
            }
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
        EXPECT_EQ(probeVolume(dir.path(), DirectorySnapshot::read(dir.path())).letterCase,
                  LetterCase::Significant);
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
        EXPECT_EQ(probeVolume(onCard, DirectorySnapshot::read(onCard)).letterCase, LetterCase::Ignored);
        EXPECT_EQ(DirectorySnapshot::read(onCard).entryCount(), row.names.size())
            << "the probe created a file";
    }
}

// The card lists the newest entry first, and the name it lists first may hold a letter whose case the
// card does not fold (its upcase table keeps ı apart from I, ſ from S, Deseret and Cherokee letters
// from their capitals): the probe still asks with an ASCII letter, which every such volume folds.
TEST_F(ExfatTest, TheProbeIsNotFooledByALetterTheCardDoesNotFold) {
    const ProbeRow rows[] = {
        {"dotless i", {"DSC1.JPG", "\xc4\xb1.jpg"}},           {"long s", {"DSC1.JPG", "\xc5\xbf.jpg"}},
        {"Deseret", {"DSC1.JPG", "\xf0\x90\x90\xa8.jpg"}},     {"Cherokee", {"DSC1.JPG", "\xea\xad\xb0.jpg"}},
        {"a folder of such a name", {"DSC1.JPG", "\xc4\xb1"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        std::string onCard = file(row.what);
        ASSERT_EQ(::mkdir(onCard.c_str(), 0755), 0) << errno;
        writeFile(onCard + "/" + row.names[0], "older");
        std::string newest = onCard + "/" + row.names[1];
        if (row.names[1].find('.') == std::string::npos)
            ASSERT_EQ(::mkdir(newest.c_str(), 0755), 0) << errno;
        else
            writeFile(newest, "newest");
        DirectorySnapshot entries = DirectorySnapshot::read(onCard);
        ASSERT_EQ(entries.entryName(0), row.names[1]) << "the card no longer lists the newest entry first";
        EXPECT_EQ(probeVolume(onCard, entries).letterCase, LetterCase::Ignored);
        EXPECT_EQ(DirectorySnapshot::read(onCard).entryCount(), 2u) << "the probe created a file";
    }
}

// No ASCII letter to ask with: the volume's kind says it ignores case, and each name the tool's
// folding takes for an entry is asked of the card, which finds exactly the letters it folds.
TEST_F(ExfatTest, WithoutAnAsciiLetterTheCardIsAskedAboutEachClash) {
    for (const char* n : {"0001", "\xc4\xb1", "\xc4\x8d"}) // 0001, ı, č
        writeFile(file(n), n);
    DirectorySnapshot entries = DirectorySnapshot::read(mountPoint);
    VolumeRules card = probeVolume(mountPoint, entries);
    EXPECT_EQ(card.kind, FileSystemKind::Exfat);
    ASSERT_EQ(card.letterCase, LetterCase::Ignored);
    EXPECT_TRUE(volumeFinds(entries, "\xc4\x8c", card)); // Č: the card folds č
    EXPECT_FALSE(volumeFinds(entries, "I", card));       // the card keeps ı apart
    EXPECT_TRUE(volumeFinds(entries, "\xc4\xb1", card)); // ı itself
    EXPECT_FALSE(volumeFinds(entries, "0002", card));
    // Without a volume to ask, the tool's folding decides; where case counts, only the bytes.
    EXPECT_TRUE(volumeFinds(entries, "I", VolumeRules(LetterCase::Ignored)));
    EXPECT_FALSE(volumeFinds(entries, "\xc4\x8c", VolumeRules(LetterCase::Significant)));
}

// On a case-ignoring volume a name that differs from an entry only in ASCII letters' case is there,
// whatever else the entry holds; one that differs in another letter is there only where the volume
// finds it.
TEST(LetterCaseLookup, AsciiLettersFoldAloneAndOtherLettersAsTheVolumeFindsThem) {
    TempDir dir;
    for (const char* n : {"obr\xc3\xa1zok1.jpg", "\xc4\xb1.jpg"}) // obrázok1.jpg, ı.jpg
        dir.touch(n);
    DirectorySnapshot entries = DirectorySnapshot::read(dir.path());
    EXPECT_TRUE(entries.containsIgnoringAsciiCase("OBR\xc3\xa1ZOK1.JPG"));
    EXPECT_FALSE(entries.containsIgnoringAsciiCase("OBR\xc3\x81ZOK1.JPG")); // Á is no ASCII letter
    EXPECT_TRUE(entries.containsIgnoringCase("OBR\xc3\x81ZOK1.JPG"));
    EXPECT_FALSE(entries.containsIgnoringAsciiCase("obrazok1.jpg"));
    // An ordinary folder asked as if it ignored case answers for itself: Á is not á there.
    VolumeRules askTheFolder(LetterCase::Ignored, FileSystemKind::Other, dir.path());
    EXPECT_TRUE(volumeFinds(entries, "OBR\xc3\xa1ZOK1.JPG", askTheFolder));
    EXPECT_FALSE(volumeFinds(entries, "OBR\xc3\x81ZOK1.JPG", askTheFolder));
    EXPECT_FALSE(volumeFinds(entries, "I.jpg", askTheFolder));
    EXPECT_TRUE(volumeFinds(entries, "\xc4\xb1.JPG", askTheFolder));
}

} // namespace
} // namespace kd2::test
