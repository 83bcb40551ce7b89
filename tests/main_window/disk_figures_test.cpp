// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "file_system/directory.h"
#include "main_window/form_fixture.h"

#include <filesystem>

namespace kd2::test {
namespace {

using ::testing::StartsWith;

class DiskFiguresTest : public FormTest {
  protected:
    // The start of info line 2 for the volume of `directory`: its total size, which stays put
    // while the free space may move.
    static std::string totalOf(const std::string& directory) {
        long long total = kd2::diskFigures(directory).totalBytes / 1048576;
        return "Veľkosť disku: " + std::to_string(total) + " MB volné: ";
    }
};

// A side window that lists a directory on another volume (here /proc, which has no blocks) moves
// nothing of the main window: a plan made again without a reading still shows the figures of the
// working directory's volume, and the process stays where it was started.
TEST_F(DiskFiguresTest, AreTheWorkingDirectorysAfterASideWindowListsAnotherVolume) {
    dir.touch("a.jpg");
    show(dir.path());
    ASSERT_THAT(form().Label10.Caption(), StartsWith(totalOf(dir.path())));
    ASSERT_NE(totalOf(dir.path()), totalOf("/proc"));
    std::filesystem::path started = std::filesystem::current_path();

    act([&] { app->form5.DirectoryListBox1.setDirectory("/proc"); });
    ASSERT_EQ(app->form5.FileListBox1.Directory(), "/proc");
    refresh();

    EXPECT_THAT(form().Label10.Caption(), StartsWith(totalOf(dir.path())));
    EXPECT_EQ(std::filesystem::current_path(), started);
}

} // namespace
} // namespace kd2::test
