// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "file_system/directory.h"
#include "main_window/form_fixture.h"

#include <filesystem>

namespace kd2::test {
namespace {

using StartDirectoryTest = FormTest;

// Opened on a folder that is not the process's current directory (`kodrava2 DIR`), every window
// browses that folder: the viewer and the player start where the main window does.
TEST_F(StartDirectoryTest, TheSideWindowsStartInTheFolderTheMainWindowWasOpenedOn) {
    std::string start = std::filesystem::canonical(startDir.path()).string();
    ASSERT_NE(std::filesystem::current_path().string(), start);
    EXPECT_EQ(form().workingDirectory(), start);
    EXPECT_EQ(app->form5.DirectoryListBox1.Directory(), start);
    EXPECT_EQ(app->form6.DirectoryListBox1.Directory(), start);
}

} // namespace
} // namespace kd2::test
