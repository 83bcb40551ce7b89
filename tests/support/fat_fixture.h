// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "support/exfat_fixture.h"

namespace kd2::test {

// A FAT32 image of its own, mounted for the test's length through fusefat (the kernel here may have
// no vfat): a card's other file system, which takes only ASCII names and ignores their letter case.
// Skips where the machine cannot mount one.
class FatTest : public ::testing::Test {
  protected:
    TempDir work;
    std::string mountPoint;
    bool mounted = false;

    void SetUp() override {
        if (::access("/dev/fuse", R_OK | W_OK) != 0)
            GTEST_SKIP() << "no usable /dev/fuse here, so no FAT image can be mounted";
        std::string mkfs = findProgram("mkfs.vfat"), fusefat = findProgram("fusefat");
        if (mkfs.empty() || fusefat.empty())
            GTEST_SKIP() << "mkfs.vfat or fusefat is not installed (dosfstools, fusefat)";
        std::string image = work.file("card.img");
        mountPoint = work.mkdir("card");
        // FAT32 wants 65 525 clusters at least: 33 MiB of 512-byte ones.
        ASSERT_TRUE(makeImage(image, 33 << 20, mkfs + " -F 32"));
        // rw+ writes to the image; fusefat mounts read-only otherwise.
        runQuietly(fusefat + " -o rw+ " + image + " " + mountPoint + " >/dev/null");
        mounted = isMountPoint(mountPoint);
        if (!mounted) GTEST_SKIP() << "mounting the FAT image through FUSE (fusefat) was refused here";
    }

    void TearDown() override {
        if (mounted) unmountFuse(mountPoint, work.path());
    }

    std::string file(const std::string& name) const { return mountPoint + "/" + name; }
};

} // namespace kd2::test
