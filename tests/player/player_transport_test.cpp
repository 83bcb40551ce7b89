// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "player/player_fixture.h"

#include <gmock/gmock.h>

namespace kd2::test {
namespace {

using ::testing::IsEmpty;

// Drives the player window through its buttons, check boxes and timers and compares the whole
// visible state after each step. Neither sound nor time moves by itself: playFor advances the
// device and tick fires a timer, so a reading changes only when playFor is followed by a tick of
// Timer2. Each test gets a window and directories of its own, and a recording has to be written by
// wav before choose can select it.
TEST_F(PlayerTest, AtStartNoFileIsOpenAndTheTrackBarRangesToTenSeconds) {
    EXPECT_EQ(state(), noFile());
    EXPECT_EQ(form.Caption, "Prehrávač Kodrava Wav");
    EXPECT_EQ(form.Width(), 530);
    EXPECT_EQ(form.Height, 251);
    EXPECT_EQ(form.Timer1.Interval, 500);
    EXPECT_EQ(form.Timer2.Interval, 500);
    EXPECT_EQ(form.TrackBar1.Max(), 10);
    EXPECT_EQ(form.Gauge1.Max(), 100);
    EXPECT_EQ(form.FileListBox1.Mask(), "*.wav");
    EXPECT_TRUE(form.Schovaj1.Enabled());
    EXPECT_FALSE(form.Zobrazsbory1.Enabled());
    EXPECT_TRUE(form.Label10.Visible());
    // 25 lies beyond the maximum of 10, so the position is cut to 10 and the label shows ten
    // seconds, even with no file open.
    form.TrackBar1.setPosition(25);
    EXPECT_EQ(form.Label3.Caption(), "0:10");
}

TEST_F(PlayerTest, ChoosingAFileShowsItsLengthAndStopsOrPlaysByTheLinkBox) {
    // 61500 ms are cut to 61 whole seconds, which gives 1:01 and the same maximum of 61 for the
    // track bar and the gauge.
    std::string path = wav("one.wav", 61500);
    choose("one.wav");
    EXPECT_EQ(state(), stopped(path));
    EXPECT_EQ(form.Label1.Caption(), "1:01");
    EXPECT_EQ(form.TotalSecs, 61);
    EXPECT_EQ(form.TrackBar1.Max(), 61);
    EXPECT_EQ(form.Gauge1.Max(), 61);
    EXPECT_EQ(form.MediaPlayer1.Mode(), MediaMode::Stopped);
    EXPECT_FALSE(output.running());

    // With the link box ticked, the same choice that only opened the file before now also starts
    // it.
    form.CheckBox2.click();
    choose("one.wav");
    EXPECT_EQ(state(), playing(path));
    EXPECT_EQ(form.MediaPlayer1.Mode(), MediaMode::Playing);
    EXPECT_THAT(dialogs.texts(), IsEmpty());
}

TEST_F(PlayerTest, NoEntrySelectedChoosesNothing) {
    wav("one.wav", 1000);
    // The steps of choose are made by hand here because choose would select an entry.
    form.DirectoryListBox1.setDirectory(sounds.path());
    press(form.Button1);
    EXPECT_EQ(state(), noFile());
    EXPECT_EQ(form.MediaPlayer1.Mode(), MediaMode::NotOpen);
}

TEST_F(PlayerTest, PlayPauseAndStopShowTheirStatesAndDriveTheDevice) {
    std::string path = wav("one.wav", 10000);
    choose("one.wav");
    press(form.Button3);
    EXPECT_EQ(state(), playing(path));
    // The tick turns 2600 ms into 2 whole seconds for both the label and the gauge.
    playFor(2600);
    tick(form.Timer2);
    EXPECT_EQ(form.Label2.Caption(), "0:02");
    EXPECT_EQ(form.Gauge1.Position(), 2);

    press(form.Button4);
    EXPECT_EQ(state(), paused(path, true));
    EXPECT_EQ(form.MediaPlayer1.Mode(), MediaMode::Paused);
    // The device takes a second Pause as a resume, so the disabled button is what keeps the sound
    // paused here.
    press(form.Button4);
    EXPECT_EQ(form.MediaPlayer1.Mode(), MediaMode::Paused) << "a disabled Pause is not pressed again";

    // The file label blinks until the next Play, which continues from the paused position.
    tick(form.Timer1);
    EXPECT_TRUE(form.Label10.Visible());
    // The first blink tick leaves the label visible and the second hides it, so two ticks are
    // needed before Play can be seen to bring it back.
    tick(form.Timer1);
    EXPECT_FALSE(form.Label10.Visible());
    press(form.Button3);
    EXPECT_EQ(state(), playing(path));
    EXPECT_TRUE(form.Label10.Visible());
    EXPECT_EQ(form.MediaPlayer1.Position(), 2600);

    press(form.Button5);
    EXPECT_EQ(state(), stopped(path));
    EXPECT_EQ(form.MediaPlayer1.Position(), 0);
    EXPECT_EQ(form.Label2.Caption(), "0:02") << "the played time keeps the last reading";
    // After Stop the position is 0, so 500 ms of play read as 0:00 and replace the old 0:02 at the
    // next tick.
    press(form.Button3);
    playFor(500);
    tick(form.Timer2);
    EXPECT_EQ(form.Label2.Caption(), "0:00");
}

TEST_F(PlayerTest, GoToPausesAtTheTrackBarsTimeOrPlaysFromItByTheLinkBox) {
    std::string path = wav("one.wav", 30000);
    choose("one.wav");
    press(form.Button3);
    playFor(1000);
    // Moving the track bar changes only the time in Label3; the device moves when Button2 is
    // pressed.
    form.TrackBar1.setPosition(12);
    EXPECT_EQ(form.Label3.Caption(), "0:12");

    press(form.Button2);
    EXPECT_EQ(state(), paused(path, true));
    // The window shows a pause while the device itself is stopped at the new position, so the next
    // Play goes on from 12000 and reaches 13000 after one second.
    EXPECT_EQ(form.MediaPlayer1.Mode(), MediaMode::Stopped);
    EXPECT_EQ(form.MediaPlayer1.Position(), 12000);
    press(form.Button3);
    playFor(1000);
    EXPECT_EQ(form.MediaPlayer1.Position(), 13000);

    form.CheckBox1.click();
    form.TrackBar1.setPosition(0);
    press(form.Button2);
    EXPECT_EQ(state(), playing(path));
    EXPECT_EQ(form.MediaPlayer1.Position(), 0);
    EXPECT_EQ(form.MediaPlayer1.Mode(), MediaMode::Playing);

    // From the Stopped state, where the position timer is off, the pause leaves it off.
    press(form.Button5);
    // The second click clears the link box again, so Button2 pauses instead of playing.
    form.CheckBox1.click();
    press(form.Button2);
    EXPECT_EQ(state(), paused(path, false));
}

TEST_F(PlayerTest, TheEndShowsTheStopColoursOnEveryTickAndPlayStartsAgain) {
    std::string path = wav("one.wav", 2400);
    choose("one.wav");
    press(form.Button3);
    // The end is judged in whole seconds: 2100 ms and the length of 2400 ms both give 2, so the
    // stop colours appear with 300 ms still to play.
    playFor(2100);
    tick(form.Timer2);
    EXPECT_EQ(form.Label2.Caption(), "0:02");
    // The whole seconds already equal the length's while the sound still plays.
    PlayerState atEnd = playing(path);
    atEnd.playLabel = Colour::Maroon;
    atEnd.stopLabel = Colour::Red;
    EXPECT_EQ(state(), atEnd);
    EXPECT_EQ(form.MediaPlayer1.Mode(), MediaMode::Playing);

    press(form.Button4);
    EXPECT_EQ(form.Label5.FontColour(), Colour::Yellow);
    // The position timer still runs during this pause, so its tick overwrites the yellow pause
    // label with the stop colours. The buttons and the file label keep their paused look.
    tick(form.Timer2);
    PlayerState pausedAtEnd = paused(path, true);
    pausedAtEnd.pauseLabel = Colour::Maroon;
    pausedAtEnd.stopLabel = Colour::Red;
    EXPECT_EQ(state(), pausedAtEnd);
    tick(form.Timer1);
    tick(form.Timer1);
    EXPECT_FALSE(form.Label10.Visible()) << "the file label blinks on";

    press(form.Button3);
    // Only 300 ms are left, so the request for 1000 ms ends at the length, 2400, and stops the
    // device.
    playFor(1000);
    EXPECT_EQ(form.MediaPlayer1.Mode(), MediaMode::Stopped);
    EXPECT_EQ(form.MediaPlayer1.Position(), 2400);
    press(form.Button3);
    EXPECT_EQ(form.MediaPlayer1.Position(), 0) << "Play after the end plays from the start";
    // One second is below the length's 2, so the tick leaves the playing colours alone.
    playFor(1000);
    tick(form.Timer2);
    EXPECT_EQ(state(), playing(path));
}

TEST_F(PlayerTest, LengthsShowInWholeSecondsWithoutAnHoursField) {
    struct Case {
        const char* name;
        long long ms;
        const char* text;
    } cases[] = {{"a.wav", 999, "0:00"}, {"b.wav", 59900, "0:59"}, {"c.wav", 60000, "1:00"}};
    for (const auto& c : cases) {
        wav(c.name, c.ms);
        choose(c.name);
        EXPECT_EQ(form.Label1.Caption(), c.text) << c.name;
    }
    // A rate of 100 Hz with one byte per sample keeps an hour's recording down to 360000 frames.
    writeWav(sounds.file("hour.wav"), {SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 1, 100, 3600 * 100});
    choose("hour.wav");
    EXPECT_EQ(form.Label1.Caption(), "60:00");
    EXPECT_EQ(form.TrackBar1.Max(), 3600);
}

TEST_F(PlayerTest, ARecordingUnderOneSecondShowsStopAtOnceAndCloseLeavesItOpen) {
    std::string path = wav("short.wav", 700);
    form.CheckBox2.click();
    choose("short.wav");
    EXPECT_EQ(form.Label1.Caption(), "0:00");
    // The length counts as 0 seconds, which the position equals from the first tick on.
    playFor(100);
    tick(form.Timer2);
    EXPECT_EQ(form.Label4.FontColour(), Colour::Maroon);
    EXPECT_EQ(form.Label6.FontColour(), Colour::Red);
    // Closing resets what the window shows to the state without a file, but the device keeps
    // playing.
    form.close();
    EXPECT_EQ(form.MediaPlayer1.Mode(), MediaMode::Playing);
    EXPECT_EQ(state(), noFile());
}

TEST_F(PlayerTest, AnotherFileStopsTheFirstAndKeepsTheOldReadingsUntilPlay) {
    wav("long.wav", 20000);
    std::string second = wav("short.wav", 5000);
    form.CheckBox2.click();
    choose("long.wav");
    playFor(8000);
    tick(form.Timer2);
    form.TrackBar1.setPosition(15);
    // This second click unticks the link box, so the next choice opens the file without playing
    // it.
    form.CheckBox2.click();
    choose("short.wav");

    EXPECT_EQ(state(), stopped(second));
    EXPECT_EQ(form.MediaPlayer1.Position(), 0);
    EXPECT_FALSE(output.running());
    // Opening does not refresh the played time, whereas the gauge falls from 8 and the track bar
    // from 15 to the new maximum of 5, and Label3 follows the track bar.
    EXPECT_EQ(form.Label2.Caption(), "0:08");
    EXPECT_EQ(form.Gauge1.Position(), 5) << "the old position cut to the new length";
    EXPECT_EQ(form.TrackBar1.Position(), 5);
    EXPECT_EQ(form.Label3.Caption(), "0:05");
}

} // namespace
} // namespace kd2::test
