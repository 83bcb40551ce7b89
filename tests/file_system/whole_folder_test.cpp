// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "file_system/whole_folder.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using kd2::test::readFile;
using kd2::test::TempDir;
using Names = std::vector<std::string>;

// A folder "kd" to be made in a place that holds what a killed making left, beside names alike that
// are not its own: each of those stays, and so does all that stands elsewhere.
struct Place {
    TempDir d;
    std::string folder = d.file("kd");
    Place() {
        d.mkdir(".kd-new-Ab3xZ9");
        d.touch(".kd-new-Ab3xZ9/kd.for", "half");
        d.mkdir(".kd-new-000000"); // empty: killed right after it was made
        d.mkdir(".kd-new-Ab3xZ");
        d.mkdir(".kd-new-Ab3xZ90");
        d.mkdir(".kd-new-Ab3-Z9");
        d.mkdir(".kd-new-Ab3xZ\xc3\xa9");
        d.mkdir("kd-new-Ab3xZ9");
        d.mkdir(".kd-old-Ab3xZ9");
        d.mkdir(".kdx-new-Ab3xZ9");
        d.touch(".kd-new-File01", "a user's file");
        d.mkdir("elsewhere");
        d.touch("elsewhere/kept", "kept");
        fs::create_symlink(d.file("elsewhere"), d.file(".kd-new-Link01"));
        d.mkdir("below");
        d.mkdir("below/.kd-new-Ab3xZ9");
    }
};

const Names Kept = {".kd-new-Ab3-Z9", ".kd-new-Ab3xZ",  ".kd-new-Ab3xZ90", ".kd-new-Ab3xZ\xc3\xa9",
                    ".kd-new-File01", ".kd-new-Link01", ".kd-old-Ab3xZ9",  ".kdx-new-Ab3xZ9",
                    "below",          "elsewhere",      "kd-new-Ab3xZ9"};

TEST(StagingLeftovers, OnlyTheToolsOwnStagingFoldersBesideTheFolderGo) {
    Place p;
    kd2::removeStagingLeftovers(p.folder);
    EXPECT_EQ(p.d.names(), Kept);
    EXPECT_EQ(readFile(p.d.file(".kd-new-Link01/kept")), "kept");
    EXPECT_TRUE(fs::is_directory(p.d.file("below/.kd-new-Ab3xZ9")));
    // Written with a trailing separator, the folder is the same.
    p.d.mkdir(".kd-new-Qq7Rr8");
    kd2::removeStagingLeftovers(p.folder + "/");
    EXPECT_EQ(p.d.names(), Kept);
}

// A making under way holds its place shared; while it does, nothing there is taken for a leftover.
TEST(StagingLeftovers, NothingGoesWhileAMakingIsUnderWay) {
    Place p;
    int fd = ::open(p.d.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_SH), 0);
    kd2::removeStagingLeftovers(p.folder);
    EXPECT_TRUE(fs::is_directory(p.d.file(".kd-new-Ab3xZ9")));
    ::close(fd);
    kd2::removeStagingLeftovers(p.folder);
    EXPECT_EQ(p.d.names(), Kept);
}

// A making after the leftovers makes the folder whole and leaves no staging folder of its own.
TEST(StagingLeftovers, AMakingLeavesNoneOfItsOwn) {
    Place p;
    const kd2::FolderFile files[] = {{"kd.for", "template"}, {"kd.sys", "settings"}};
    kd2::removeStagingLeftovers(p.folder);
    ASSERT_TRUE(kd2::createWholeFolder(p.folder, files));
    EXPECT_EQ(readFile(p.folder + "/kd.for"), "template");
    EXPECT_EQ(readFile(p.folder + "/kd.sys"), "settings");
    Names expected = Kept;
    expected.push_back("kd");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(p.d.names(), expected);
    EXPECT_FALSE(kd2::createWholeFolder(p.folder, files));
    EXPECT_EQ(p.d.names(), expected);
}

} // namespace
