// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "player/player_fixture.h"

#include <gmock/gmock.h>

#include <filesystem>

#include <sys/stat.h>

namespace kd2::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Works the player window through its controls and checks display, device and settings when it
// closes, fails to open a file, hides its file panel or starts in a removed directory. Timers do
// not run by themselves: a test plays some sound and then calls tick, and only that brings the
// gauge and time labels up to date. Settings changes stay in memory until the window closes, which
// writes them to kd2.sys. Errors are collected in dialogs, so an empty list means that nothing was
// reported.
TEST_F(PlayerTest, CloseSavesTheSettingsClosesTheDeviceAndResetsTheDisplay) {
    wav("one.wav", 30000);
    form.CheckBox2.click();
    choose("one.wav");
    playFor(3000);
    tick(form.Timer2);
    form.TrackBar1.setPosition(20);
    tick(form.Timer1);
    form.Schovaj1.click();

    press(form.Button7);
    EXPECT_THAT(dialogs.texts(), IsEmpty());
    EXPECT_EQ(readFile(home.file("kd2.sys")), settings.file().text());
    EXPECT_EQ(settings.file().get(14), "True");
    EXPECT_EQ(state(), noFile());
    EXPECT_TRUE(form.Label10.Visible());
    EXPECT_EQ(form.Label1.Caption(), "0:00");
    EXPECT_EQ(form.Label2.Caption(), "0:00");
    EXPECT_EQ(form.MediaPlayer1.Mode(), MediaMode::NotOpen);
    EXPECT_FALSE(output.isOpen());
    EXPECT_FALSE(form.Showing());

    // What the close leaves as it was.
    EXPECT_EQ(form.Label3.Caption(), "0:20");
    EXPECT_EQ(form.TrackBar1.Max(), 30);
    EXPECT_EQ(form.TrackBar1.Position(), 20);
    EXPECT_EQ(form.Gauge1.Max(), 30);
    EXPECT_EQ(form.Gauge1.Position(), 3);
    EXPECT_TRUE(form.CheckBox2.Checked());
    EXPECT_EQ(form.Width(), 360);
    EXPECT_TRUE(form.Zobrazsbory1.Enabled());
    EXPECT_EQ(form.FileListBox1.Directory(), sounds.path());

    // Reopened, the transport stays disabled until a file is chosen again.
    form.show();
    EXPECT_EQ(state(), noFile());
}

// Saving comes with the close but must not stop it: after the message the device is still closed,
// the display reset and the window hidden.
TEST_F(PlayerTest, ASettingsFileThatCannotBeWrittenIsReportedAndTheWindowStillCloses) {
    wav("one.wav", 5000);
    choose("one.wav");
    ::mkdir(home.file("kd2.sys").c_str(), 0700); // a directory where the file should be
    form.close();
    // An assertion, because the next line reads the first text.
    ASSERT_EQ(dialogs.texts().size(), 1u);
    EXPECT_THAT(dialogs.texts()[0], ::testing::HasSubstr("kd2.sys"));
    EXPECT_EQ(state(), noFile());
    EXPECT_EQ(form.MediaPlayer1.Mode(), MediaMode::NotOpen);
    EXPECT_FALSE(form.Showing());
}

TEST_F(PlayerTest, AFailedOpenIsReportedAndLeavesThePreviousFileOnShow) {
    std::string good = wav("good.wav", 65000);
    sounds.touch("bad.wav", "RIFF, but nothing else of a WAV file");
    choose("good.wav");
    press(form.Button3);
    playFor(4000);
    tick(form.Timer2);
    press(form.Button5);
    // The position timer has to be off at this point, or its being on after the failed open would
    // prove nothing.
    ASSERT_FALSE(form.Timer2.Enabled());

    choose("bad.wav");
    ASSERT_EQ(dialogs.texts().size(), 1u);
    EXPECT_FALSE(dialogs.texts()[0].empty());
    EXPECT_EQ(form.MediaPlayer1.Mode(), MediaMode::NotOpen);
    // The display still describes good.wav as stopped although the device is no longer open. The
    // one difference is the position timer, which choosing a file has switched on even though the
    // open failed.
    PlayerState shown = stopped(good);
    shown.positionTimer = true;
    EXPECT_EQ(state(), shown);
    // 65000 ms, shown as 1:05 and as 65 steps of one second on the track bar.
    EXPECT_EQ(form.Label1.Caption(), "1:05");
    EXPECT_EQ(form.TrackBar1.Max(), 65);

    // With no device the position reads 0.
    tick(form.Timer2);
    EXPECT_EQ(form.Label2.Caption(), "0:00");
    EXPECT_EQ(form.Gauge1.Position(), 0);

    // A transport button does its display changes up to the device call, which fails.
    press(form.Button3);
    EXPECT_EQ(dialogs.texts().back(), "No MCI device open");
    EXPECT_TRUE(form.Button4.Enabled());
    EXPECT_EQ(form.Label10.FontColour(), Colour::Lime);
    EXPECT_EQ(form.Label4.FontColour(), Colour::Maroon) << "the state labels come after the device call";
    press(form.Button4);
    EXPECT_EQ(dialogs.texts().back(), "No MCI device open");
    EXPECT_EQ(form.Label10.FontColour(), Colour::Yellow);
    EXPECT_EQ(form.Label5.FontColour(), Colour::Maroon);
    press(form.Button2);
    EXPECT_EQ(dialogs.texts().back(), "No MCI device open");
    std::size_t reported = dialogs.texts().size();
    // One message from the failed open and one from each of the three buttons.
    EXPECT_EQ(reported, 4u);

    // The close succeeds without a word.
    form.close();
    EXPECT_EQ(dialogs.texts().size(), reported);
    EXPECT_EQ(state(), noFile());
}

TEST_F(PlayerTest, TheLinkBoxesWriteTheirSettingsLinesInMemoryOnly) {
    form.CheckBox1.click();
    form.CheckBox2.click();
    EXPECT_EQ(settings.file().get(13), "True");
    EXPECT_EQ(settings.file().get(14), "True");
    form.CheckBox1.click();
    EXPECT_EQ(settings.file().get(13), "False");
    EXPECT_EQ(settings.file().get(14), "True");
    // The clicks change only the list in memory; no file may appear before the window is closed.
    EXPECT_FALSE(std::filesystem::exists(home.file("kd2.sys")));

    // A settings list too short for the lines keeps its length.
    LineList twoLines;
    twoLines.assign({"a", "b"});
    settings = StoredSettings(home.file("kd2.sys"), std::move(twoLines));
    form.CheckBox1.click();
    EXPECT_THAT(settings.file().lines(), ElementsAre("a", "b", ""));
}

TEST_F(PlayerTest, TheContextMenuHidesAndShowsTheFilePanel) {
    form.Schovaj1.click();
    EXPECT_EQ(form.Width(), 360);
    EXPECT_FALSE(form.Schovaj1.Enabled());
    EXPECT_TRUE(form.Zobrazsbory1.Enabled());
    // The menu item is disabled by now, so a second click must not narrow the window again.
    form.Schovaj1.click();
    EXPECT_EQ(form.Width(), 360);
    form.Zobrazsbory1.click();
    // The panel accounts for 170 of the 530 pixels; the height is the same with and without it.
    EXPECT_EQ(form.Width(), 530);
    EXPECT_TRUE(form.Schovaj1.Enabled());
    EXPECT_FALSE(form.Zobrazsbory1.Enabled());
    EXPECT_EQ(form.Height, 251);
}

TEST_F(PlayerTest, TheHintSwitchReachesTheHintedControlsButNotTheTrackBar) {
    form.switchHints(true);
    // The casts bring the different control types to one pointer type, which the braced list
    // needs.
    for (const Control* c :
         {static_cast<Control*>(&form.Button1), static_cast<Control*>(&form.Button7),
          static_cast<Control*>(&form.Label1), static_cast<Control*>(&form.Label10),
          static_cast<Control*>(&form.CheckBox2), static_cast<Control*>(&form.DriveComboBox1),
          static_cast<Control*>(&form.DirectoryListBox1)})
        EXPECT_TRUE(c->ShowHint());
    EXPECT_FALSE(form.TrackBar1.ShowHint());
    form.switchHints(false);
    EXPECT_FALSE(form.Label3.ShowHint());
}

TEST_F(PlayerTest, APlayerCreatedInARemovedDirectoryBrowsesFromTheRoot) {
    std::string gone = home.mkdir("gone");
    // Both calls are asserted: if either failed, the process would sit in a directory that still
    // exists and the fallback would not be tested.
    ASSERT_EQ(::chdir(gone.c_str()), 0);
    ASSERT_EQ(::rmdir(gone.c_str()), 0);
    ScriptedOutput other;
    // A second player beside the fixture's own, built only now because the starting directory is
    // settled during construction. It gets an output of its own, as the fixture's form already
    // uses the other one.
    TForm6 player({settings, mainDrive, mainDirectory, dialogs}, other.handOver(), readWav);
    EXPECT_EQ(player.DirectoryListBox1.Directory(), "/");
}

} // namespace
} // namespace kd2::test
