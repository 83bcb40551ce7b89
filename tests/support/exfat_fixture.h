// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <unistd.h>

namespace kd2::test {

// The first of the candidates that exists, searched in the system folders a user's PATH may lack.
inline std::string findProgram(const char* name) {
    for (const char* dir : {"/usr/sbin", "/sbin", "/usr/bin", "/bin"}) {
        std::string path = std::string(dir) + "/" + name;
        if (::access(path.c_str(), X_OK) == 0) return path;
    }
    return {};
}

// Runs a command quietly; its first line of output when asked for.
inline bool runQuietly(const std::string& command, std::string* firstLine = nullptr) {
    FILE* p = ::popen((command + " 2>/dev/null").c_str(), "r");
    if (!p) return false;
    std::array<char, 256> buf{};
    std::string line;
    if (std::fgets(buf.data(), buf.size(), p)) line = buf.data();
    while (std::fgets(buf.data(), buf.size(), p)) {
    }
    int status = ::pclose(p);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    if (firstLine) *firstLine = line;
    return status == 0;
}

inline bool isMountPoint(const std::string& path) {
    std::ifstream mounts("/proc/self/mounts");
    std::string device, point, rest;
    while (mounts >> device >> point && std::getline(mounts, rest))
        if (point == path) return true;
    return false;
}

// An empty image file of `bytes`, made with the file system `mkfs` makes (its command and options).
inline bool makeImage(const std::string& image, off_t bytes, const std::string& mkfs) {
    int fd = ::open(image.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return false;
    bool sized = ::ftruncate(fd, bytes) == 0;
    ::close(fd);
    return sized && runQuietly(mkfs + " " + image + " >/dev/null");
}

// A FUSE volume mounted by a test taken off again: by umount as root, else by the user's fusermount.
// A test may stand on the volume; `away` is where to stand instead, so that a busy mount does not
// stay.
inline void unmountFuse(const std::string& point, const std::string& away) {
    ::chdir(away.c_str());
    std::string fusermount = findProgram("fusermount3");
    if (fusermount.empty()) fusermount = findProgram("fusermount");
    if (::geteuid() == 0 || fusermount.empty())
        runQuietly("umount " + point);
    else
        runQuietly(fusermount + " -u " + point);
    EXPECT_FALSE(isMountPoint(point)) << "the image is still mounted at " << point;
}

// An exFAT image of its own, mounted through FUSE for the test's length: the file system that
// refuses both RENAME_NOREPLACE and hard links. Skips where the machine cannot mount one.
class ExfatTest : public ::testing::Test {
  protected:
    TempDir work;
    std::string mountPoint, loopDevice;
    bool mounted = false;

    void SetUp() override {
        if (::access("/dev/fuse", R_OK | W_OK) != 0)
            GTEST_SKIP() << "no usable /dev/fuse here, so no exFAT image can be mounted";
        std::string mkfs = findProgram("mkfs.exfat"), mount = findProgram("mount.exfat-fuse");
        if (mkfs.empty() || mount.empty())
            GTEST_SKIP() << "mkfs.exfat or mount.exfat-fuse is not installed (exfatprogs, exfat-fuse)";
        std::string image = work.file("card.img");
        mountPoint = work.mkdir("card");
        ASSERT_TRUE(makeImage(image, 16 << 20, mkfs));
        // As root FUSE wants a block device; a user mounts the image file itself.
        std::string device = image;
        if (::geteuid() == 0) {
            std::string losetup = findProgram("losetup");
            if (losetup.empty() || !runQuietly(losetup + " -f --show " + image, &loopDevice) ||
                loopDevice.empty())
                GTEST_SKIP() << "no loop device to put the exFAT image on";
            device = loopDevice;
        }
        runQuietly(mount + " " + device + " " + mountPoint + " >/dev/null");
        mounted = isMountPoint(mountPoint);
        if (!mounted) GTEST_SKIP() << "mounting the exFAT image through FUSE was refused here";
    }

    void TearDown() override {
        if (mounted) unmountFuse(mountPoint, work.path());
        if (!loopDevice.empty()) runQuietly(findProgram("losetup") + " -d " + loopDevice);
    }

    std::string file(const std::string& name) const { return mountPoint + "/" + name; }
    std::string name(const char* prefix, int k) const {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%s%03d.JPG", prefix, k);
        return buf;
    }
};

} // namespace kd2::test
