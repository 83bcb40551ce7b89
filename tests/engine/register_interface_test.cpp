// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The register's export, import and undo check as plain values, without any window.
#include "register/register_pairs.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kd2::test {
namespace {

using ::testing::ElementsAre;

LineList linesOf(const std::string& text) {
    LineList l;
    l.setText(text);
    return l;
}

// Laid out as five lines: the directory, then the old and the new name of each pair.
const RegisterPairs Two{"/foto", {{"DSC1.JPG", "Obrazok1.JPG"}, {"DSC2.JPG", "Obrazok2.JPG"}}};

// Five of the template's seven blank lines are overwritten and the last two stay.
TEST(RegisterInterface, ThePairsGoOverTheTemplateWhichKeepsItsOtherLinesAndItsLastBreak) {
    LineList file = registerLines(Two, linesOf(" \r\n \r\n \r\n \r\n \r\n \r\n \r\n"));
    EXPECT_EQ(file.text(), "/foto\r\nDSC1.JPG\r\nObrazok1.JPG\r\nDSC2.JPG\r\nObrazok2.JPG\r\n \r\n \r\n");
}

TEST(RegisterInterface, ATemplateTooShortGrowsSoThatTheFileReadsBack) {
    // The first two templates have a single line and have to grow. The third is long enough but
    // has no blank line: its "u" and "t" would follow the pairs, yet exactly two pairs must read
    // back.
    for (const char* templ : {" \r\n", " ", "x\r\ny\r\nz\r\nw\r\nv\r\nu\r\nt\r\n"}) {
        SCOPED_TRACE(templ);
        LineList file = registerLines(Two, linesOf(templ));
        auto back = registerPairsOf(file);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->directory, "/foto");
        ASSERT_EQ(back->pairs.size(), 2u);
        EXPECT_EQ(back->pairs[1].oldName, "DSC2.JPG");
        EXPECT_EQ(back->pairs[1].newName, "Obrazok2.JPG");
    }
}

// The directory and four pairs take 1 + 4 * 2 = 9 lines, as many as the template has, so a size of
// 10 means one line was added. Reading back stops at the blanks and gives only the two named
// pairs.
TEST(RegisterInterface, BlankPairsAfterTheNamedOnesAreLaidOverBlanks) {
    RegisterPairs imported = Two;
    imported.pairs.push_back({" ", " "});
    imported.pairs.push_back({" ", " "});
    LineList file = registerLines(imported, linesOf(" \r\n \r\n \r\n \r\n \r\n \r\n \r\n \r\n \r\n"));
    EXPECT_EQ(registerPairsOf(file)->pairs.size(), 2u);
    EXPECT_EQ(file.size(), 10u);
}

// Names that run to the end of the file give no register at all, whereas a directory followed by
// blanks is a valid register with no pairs.
TEST(RegisterInterface, AFileWithoutAnEndMarkIsNoRegister) {
    EXPECT_FALSE(registerPairsOf(linesOf("/foto\r\na\r\nb\r\nc\r\nd")).has_value());
    auto none = registerPairsOf(linesOf("/foto\r\n \r\n \r\n"));
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->pairs.empty());
}

// The value in missing is a position in reg.pairs, counted from 0, so the order of the pairs
// decides, not that of the names. The directory Obrazok3.JPG counts as present; obrazok2.jpg does
// not stand in for Obrazok2.JPG, which makes position 2 the first one missing.
TEST(RegisterInterface, TheUndoCheckNamesTheFirstNewNameMissingExactly) {
    TempDir dir;
    dir.touch("Obrazok1.JPG");
    dir.mkdir("Obrazok3.JPG");
    dir.touch("obrazok2.jpg");
    RegisterPairs reg{dir.path(), {{"a", "Obrazok1.JPG"}, {"c", "Obrazok3.JPG"}, {"b", "Obrazok2.JPG"}}};
    EXPECT_EQ(checkUndo(reg).missing, 2u);
    dir.touch("Obrazok2.JPG");
    EXPECT_TRUE(checkUndo(reg).passed());
    reg.directory = "relative/dir";
    // A directory that is relative or absent fails at the first pair, position 0.
    EXPECT_EQ(checkUndo(reg).missing, 0u);
    reg.directory = dir.file("gone");
    EXPECT_EQ(checkUndo(reg).missing, 0u);
}

} // namespace
} // namespace kd2::test
