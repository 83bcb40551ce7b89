// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "settings/settings_file.h"

#include <gtest/gtest.h>

namespace kd2::test {
namespace {

// The nine settings in the file's order as "0"/"1": hints, register offer, printing, exit question,
// centring, auto zoom, speed load, go-to-and-play, pick-and-play.
std::string bits(const Settings& s) {
    std::string out;
    for (bool b : {s.buttonHints, s.saveRegisterOffer, s.printingAllowed, s.askBeforeExit, s.viewerCentring,
                   s.viewerAutoZoom, s.viewerSpeedLoad, s.playerGoToPlays, s.playerPickPlays})
        out += b ? '1' : '0';
    return out;
}

struct OddFile {
    const char* name;
    // May use lone line feeds or lack settings lines; the expected text has CRLF in either case.
    std::string text;
    const char* atStartUp;
    // The same nine settings under the stricter reading, where only an exact "True" counts as on.
    const char* atUse;
    // The file once every setting was written back as start-up read it.
    std::string normalised;
};

class SettingsFileTable : public ::testing::TestWithParam<OddFile> {};

// Reads one text under both rules, then writes all nine settings back and compares the whole text,
// which shows both the rewritten lines and those that must stay.
TEST_P(SettingsFileTable, ReadsEachLineByItsRuleAndWritesOnlyTheSettingsLines) {
    const OddFile& c = GetParam();
    LineList file;
    file.setText(c.text);
    EXPECT_EQ(bits(readSettings(file, SettingReading::AtStartUp)), c.atStartUp);
    EXPECT_EQ(bits(readSettings(file, SettingReading::AtUse)), c.atUse);
    // Taken as a separate value before the loop, so rewriting the lines cannot alter what is still
    // to be written.
    Settings read = readSettings(file, SettingReading::AtStartUp);
    for (Setting s : {&Settings::buttonHints, &Settings::saveRegisterOffer, &Settings::printingAllowed,
                      &Settings::askBeforeExit, &Settings::viewerCentring, &Settings::viewerAutoZoom,
                      &Settings::viewerSpeedLoad, &Settings::playerGoToPlays, &Settings::playerPickPlays})
        writeSetting(file, s, read.*s);
    EXPECT_EQ(file.text(), c.normalised);
}

const std::string Head = "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\n";

INSTANTIATE_TEST_SUITE_P(
    Odd, SettingsFileTable,
    ::testing::Values(
        OddFile{"Short", "x\r\ny", "011000011", "000000000", "x\r\ny"},
        OddFile{"Empty", "", "011000011", "000000000", ""},
        OddFile{"EmptyLines", std::string(14, '\n'), "011000011", "000000000",
                "\r\n\r\n\r\n\r\n\r\n\r\nFalse\r\nTrue\r\nTrue\r\nFalse\r\nFalse\r\nFalse\r\nFalse\r\nTrue\r"
                "\nTrue"},
        OddFile{"Exact",
                Head + "True\r\nFalse\r\nTrue\r\nFalse\r\nTrue\r\nFalse\r\nTrue\r\nFalse\r\nTrue\r\n",
                "101010101", "101010101",
                Head + "True\r\nFalse\r\nTrue\r\nFalse\r\nTrue\r\nFalse\r\nTrue\r\nFalse\r\nTrue\r\n"},
        OddFile{"LowerCase", Head + "true\r\ntrue\r\ntrue\r\ntrue\r\ntrue\r\ntrue\r\ntrue\r\ntrue\r\ntrue",
                "011000011", "000000000",
                Head + "False\r\nTrue\r\nTrue\r\nFalse\r\nFalse\r\nFalse\r\nFalse\r\nTrue\r\nTrue"},
        OddFile{"TrailingBlank",
                Head + "True \r\nFalse \r\nFalse \r\nTrue \r\nTrue \r\nTrue \r\nTrue \r\nFalse \r\n",
                "011000011", "000000000",
                Head + "False\r\nTrue\r\nTrue\r\nFalse\r\nFalse\r\nFalse\r\nFalse\r\nTrue\r\nTrue"},
        OddFile{"Long",
                Head + "True\r\nTrue\r\nTrue\r\nTrue\r\nTrue\r\nTrue\r\nTrue\r\nTrue\r\nTrue\r\nmore\r\nTrue",
                "111111111", "111111111",
                Head +
                    "True\r\nTrue\r\nTrue\r\nTrue\r\nTrue\r\nTrue\r\nTrue\r\nTrue\r\nTrue\r\nmore\r\nTrue"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kd2::test
