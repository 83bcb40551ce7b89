// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "support/scripted_dialogs.h"
#include "main_window/application.h"
#include "main_window/main_window_texts.h"
#include "sound/wav_stream.h"
#include "support/scripted_audio_output.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

namespace kd2::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The player hands its browsed directory to the main window, which lists it and plans again.
class HandOverTest : public ::testing::Test {
  protected:
    TempDir home;
    TempDir work;
    ScriptedDialogs dialogs;
    // Declared last, so it is destroyed first, while the dialogs it was given and both directories
    // still exist. It is built in SetUp because its starting directory must be made first.
    std::unique_ptr<Application> app;

    void SetUp() override {
        // Made out of order, so the listing "a.JPG", "b.JPG" shows sorting; the recording should
        // appear in the player's list alone.
        work.touch("b.JPG");
        work.touch("a.JPG");
        work.touch("song.wav");
        // An empty starting directory, which is why the first test can expect a FileCount of 0
        // before the hand-over.
        work.mkdir("first");
        app =
            std::make_unique<Application>(dialogs, SupportFiles{home.path()}, work.file("first"),
                                          Devices{nullptr, readWav, std::make_unique<ScriptedAudioOutput>()});
        app->form1.FormShow();
    }
    // Runs before the members are destroyed, so the process no longer stands in a directory that
    // is about to go.
    void TearDown() override { (void)::chdir("/"); }
};

TEST_F(HandOverTest, TheMainWindowTakesTheDirectoryAndPlansAgain) {
    auto& player = app->form6;
    auto& main = app->form1;
    ASSERT_EQ(main.FileCount, 0);
    player.DirectoryListBox1.setDirectory(work.path());
    EXPECT_THAT(player.FileListBox1.items(), ElementsAre("song.wav"));

    app->form1.dispatch([&] { player.Button6.click(); });
    EXPECT_THAT(dialogs.texts(), IsEmpty());
    EXPECT_EQ(main.DirectoryListBox1.Directory(), work.path());
    EXPECT_EQ(main.DriveComboBox1.Drive(), player.DriveComboBox1.Drive());
    EXPECT_THAT(main.FileListBox1.items(), ElementsAre("a.JPG", "b.JPG"));
    EXPECT_EQ(main.FileCount, 2);
    EXPECT_EQ(main.Label1.Caption(), main_window_texts::fileCount(2));

    // Handing over the same directory again changes nothing, so nothing is read again.
    auto reads = main.FileListBox1.readCount();
    app->form1.dispatch([&] { player.Button6.click(); });
    EXPECT_EQ(main.FileListBox1.readCount(), reads);
}

TEST_F(HandOverTest, ADirectoryGoneSinceBrowsingIsReportedAndTheMainWindowStays) {
    auto& player = app->form6;
    std::string gone = work.mkdir("gone");
    // Browsed while it still exists, so the player holds a path that is stale by the time the
    // button is pressed.
    player.DirectoryListBox1.setDirectory(gone);
    ::chdir("/");
    ::rmdir(gone.c_str());
    app->form1.dispatch([&] { player.Button6.click(); });
    // Exactly one message is expected; its wording is left unchecked.
    EXPECT_EQ(dialogs.texts().size(), 1u);
    EXPECT_EQ(app->form1.DirectoryListBox1.Directory(), work.file("first"));
}

} // namespace
} // namespace kd2::test
