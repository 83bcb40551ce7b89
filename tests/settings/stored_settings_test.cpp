// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "messages/errors.h"
#include "settings/stored_settings.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace kd2::test {
namespace {

// Lines 0 to 5 and 15 on in texts the tool never writes, line 7 in a text only start-up reads as on,
// no line break at the end.
const std::string OddFile = "head\r\n\r\n \xc5\xa1\xc4\x8d\r\n\t\r\nFalse\r\nx=1\r\n"
                            "False\r\nxyz\r\nTrue\r\nFalse\r\nTrue\r\nTrue\r\nTrue\r\nFalse\r\nFalse\r\n"
                            "line 15\r\n\r\nlast";

TEST(StoredSettings, ReadsTheFileOnceAndSavesEveryLineItDidNotWriteAsItWasLoaded) {
    TempDir home;
    const std::string path = home.file("kd2.sys");
    writeFile(path, OddFile);
    StoredSettings settings(path);
    settings.load();
    writeFile(path, "written by someone else\r\nTrue\r\nTrue\r\nTrue\r\nTrue\r\nTrue\r\nTrue\r\nTrue");

    EXPECT_TRUE(settings.on(&Settings::printingAllowed));
    EXPECT_FALSE(settings.on(&Settings::saveRegisterOffer));
    EXPECT_TRUE(settings.onAtStartUp(&Settings::saveRegisterOffer));
    EXPECT_FALSE(settings.on(&Settings::askBeforeExit));

    settings.set(&Settings::askBeforeExit, true);
    EXPECT_TRUE(settings.on(&Settings::askBeforeExit));
    settings.save();
    std::string expected = OddFile;
    expected.replace(expected.find("True\r\nFalse\r\nTrue"), 17, "True\r\nTrue\r\nTrue");
    EXPECT_EQ(readFile(path), expected);
}

struct Write {
    const char* name;
    std::string file;
    // The member pointer names the setting, and through it the line to be read and written.
    Setting setting;
    bool on;
    // Both readings before the write, then after it, and the file's text after it.
    bool atUseBefore, atStartUpBefore, atUseAfter, atStartUpAfter;
    std::string fileAfter;
};

class StoredSettingsWrites : public ::testing::TestWithParam<Write> {};

// Checks both readings before and after one set(), then the text in memory; nothing is saved, so
// the file on disk plays no part after the load.
TEST_P(StoredSettingsWrites, AWrittenLineReadsTheSameEitherWayAndALineTheFileLacksStaysAsItRead) {
    const Write& w = GetParam();
    TempDir home;
    writeFile(home.file("kd2.sys"), w.file);
    StoredSettings settings(home.file("kd2.sys"));
    settings.load();
    EXPECT_EQ(settings.on(w.setting), w.atUseBefore);
    EXPECT_EQ(settings.onAtStartUp(w.setting), w.atStartUpBefore);

    settings.set(w.setting, w.on);
    EXPECT_EQ(settings.on(w.setting), w.atUseAfter);
    EXPECT_EQ(settings.onAtStartUp(w.setting), w.atStartUpAfter);
    EXPECT_EQ(settings.file().text(), w.fileAfter);
}

const std::string Head = "0\r\n1\r\n2\r\n3\r\n4\r\n5\r\n";

INSTANTIATE_TEST_SUITE_P(
    Table, StoredSettingsWrites,
    ::testing::Values(Write{"OddTextOff", Head + "False\r\nxyz", &Settings::saveRegisterOffer, false, false,
                            true, false, false, Head + "False\r\nFalse"},
                      Write{"OddTextOn", Head + "xyz", &Settings::buttonHints, true, false, false, true, true,
                            Head + "True"},
                      Write{"LineLacking", Head + "False\r\nFalse", &Settings::printingAllowed, false, false,
                            true, false, true, Head + "False\r\nFalse"},
                      Write{"LastEmptyLine", Head + "False\r\nFalse\r\n", &Settings::printingAllowed, false,
                            false, true, false, false, Head + "False\r\nFalse\r\nFalse"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoredSettings, AFileThatCannotBeReadLeavesWhatWasHeld) {
    TempDir notAFile; // a directory where the settings file should be
    StoredSettings settings(notAFile.path());
    // Set before the failing load, so there is a value that a list cleared too early would lose.
    settings.set(&Settings::buttonHints, true);
    // A copy, so the comparison after the failed load is not made against the same object.
    LineList before = settings.file();

    EXPECT_THROW(settings.load(), PlatformError);
    EXPECT_EQ(settings.file().lines(), before.lines());
    EXPECT_EQ(before.size(), 20u);
    EXPECT_TRUE(settings.on(&Settings::buttonHints));
    EXPECT_FALSE(settings.on(&Settings::printingAllowed));
    EXPECT_TRUE(settings.onAtStartUp(&Settings::printingAllowed));
}

} // namespace
} // namespace kd2::test
