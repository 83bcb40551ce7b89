/*
 * Checks on a real exFAT volume that RenameDirectory's renameNoReplace never overwrites a file,
 * even while another writer is creating the same names. Setting up formats an image file in a
 * temporary directory, attaches a loop device when run as root, mounts it through FUSE and then
 * asks the kernel's mount table whether that worked. The loop device name and the mounted flag
 * carry the state to the tear-down, which unmounts before it detaches. One test takes fixed names
 * one after another, the other races a thread over a whole series of names.
 */
#include "controls/rename.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace kd2::test {
namespace {

// The first of the candidates that exists, searched in the system folders a user's PATH may lack.
std::string findProgram(const char* name) {
    for (const char* dir : {"/usr/sbin", "/sbin", "/usr/bin", "/bin"}) {
        std::string path = std::string(dir) + "/" + name;
        if (::access(path.c_str(), X_OK) == 0) return path;
    }
    // An empty path means that none of the folders holds an executable of that name; callers test
    // for it with empty().
    return {};
}

// Runs a command quietly; its first line of output when asked for.
bool runQuietly(const std::string& command, std::string* firstLine = nullptr) {
    FILE* p = ::popen((command + " 2>/dev/null").c_str(), "r");
    if (!p) return false;
    std::array<char, 256> buf{};
    std::string line;
    // One read takes at most 255 bytes, so a longer first line is cut there.
    if (std::fgets(buf.data(), buf.size(), p)) line = buf.data();
    // The remaining output is drained before the pipe is closed, or a talkative command could be
    // ended by a broken pipe and count as failed.
    while (std::fgets(buf.data(), buf.size(), p)) {
    }
    int status = ::pclose(p);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    // Filled in even when the command fails, so a caller needs the return value as well as the
    // text.
    if (firstLine) *firstLine = line;
    return status == 0;
}

bool isMountPoint(const std::string& path) {
    std::ifstream mounts("/proc/self/mounts");
    std::string device, point, rest;
    // Each entry is device, mount point and further fields; getline eats those fields so that the
    // next round starts on a new entry.
    while (mounts >> device >> point && std::getline(mounts, rest))
        if (point == path) return true;
    return false;
}

// An exFAT image of its own, mounted through FUSE for the test's length: the file system that
// refuses both RENAME_NOREPLACE and hard links. Skips where the machine cannot mount one.
class ExfatTest : public ::testing::Test {
  protected:
    TempDir work;
    std::string mountPoint, loopDevice;
    // Set from the mount table alone, so the tear-down unmounts just what was really mounted.
    bool mounted = false;

    void SetUp() override {
        if (::access("/dev/fuse", R_OK | W_OK) != 0)
            GTEST_SKIP() << "no usable /dev/fuse here, so no exFAT image can be mounted";
        std::string mkfs = findProgram("mkfs.exfat"), mount = findProgram("mount.exfat-fuse");
        if (mkfs.empty() || mount.empty())
            GTEST_SKIP() << "mkfs.exfat or mount.exfat-fuse is not installed (exfatprogs, exfat-fuse)";
        std::string image = work.file("card.img");
        mountPoint = work.mkdir("card");
        int fd = ::open(image.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0);
        // 16 << 20 is 16,777,216 bytes, or 16 MiB; growing the empty file this way needs no data
        // written.
        ASSERT_EQ(::ftruncate(fd, 16 << 20), 0);
        ::close(fd);
        ASSERT_TRUE(runQuietly(mkfs + " " + image + " >/dev/null"));
        // As root FUSE wants a block device; a user mounts the image file itself.
        std::string device = image;
        if (::geteuid() == 0) {
            std::string losetup = findProgram("losetup");
            // With --show losetup prints the device it picked, and that first line becomes
            // loopDevice.
            if (losetup.empty() || !runQuietly(losetup + " -f --show " + image, &loopDevice) ||
                loopDevice.empty())
                GTEST_SKIP() << "no loop device to put the exFAT image on";
            device = loopDevice;
        }
        // The exit status is ignored on purpose: the mount table read next decides.
        runQuietly(mount + " " + device + " " + mountPoint + " >/dev/null");
        mounted = isMountPoint(mountPoint);
        if (!mounted) GTEST_SKIP() << "mounting the exFAT image through FUSE was refused here";
    }

    // GoogleTest calls this after a skip in SetUp too, so a loop device is released even if the
    // mount was refused.
    void TearDown() override {
        if (mounted) {
            std::string fusermount = findProgram("fusermount3");
            if (fusermount.empty()) fusermount = findProgram("fusermount");
            if (::geteuid() == 0 || fusermount.empty())
                runQuietly("umount " + mountPoint);
            else
                runQuietly(fusermount + " -u " + mountPoint);
            EXPECT_FALSE(isMountPoint(mountPoint)) << "the exFAT image is still mounted at " << mountPoint;
        }
        // Comes after the unmounting, since a mounted file system still holds its device.
        if (!loopDevice.empty()) runQuietly(findProgram("losetup") + " -d " + loopDevice);
    }

    std::string file(const std::string& name) const { return mountPoint + "/" + name; }
    // Pads the number to three digits: name("DSC", 7) gives DSC007.JPG.
    std::string name(const char* prefix, int k) const {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%s%03d.JPG", prefix, k);
        return buf;
    }
};

TEST_F(ExfatTest, TheFileSystemRefusesTheFastWaysAndRenamesStillNeverReplace) {
    writeFile(file("a.jpg"), "a");
    writeFile(file("b.jpg"), "b");
    writeFile(file("taken.JPG"), "taken");
    int dir = ::open(mountPoint.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(dir, 0);
    // EINVAL is the answer to a flag the file system does not support; another error does not
    // count as that refusal.
    bool flagRefused = ::renameat2(dir, "a.jpg", dir, "c.jpg", RENAME_NOREPLACE) != 0 && errno == EINVAL;
    bool linkRefused = ::linkat(dir, "a.jpg", dir, "c.jpg", 0) != 0;
    ::close(dir);
    if (!flagRefused || !linkRefused)
        std::printf("note: this exFAT driver offers %s, so the reservation is not reached\n",
                    flagRefused ? "hard links" : "RENAME_NOREPLACE");

    RenameDirectory r(mountPoint);
    EXPECT_FALSE(r.renameNoReplace("a.jpg", "taken.JPG"));
    EXPECT_FALSE(r.renameNoReplace("a.jpg", "b.jpg"));
    EXPECT_TRUE(r.renameNoReplace("a.jpg", "Obrazok1.JPG"));
    EXPECT_TRUE(r.renameNoReplace("b.jpg", "Obrazok2.JPG"));
    EXPECT_EQ(readFile(file("taken.JPG")), "taken");
    EXPECT_EQ(readFile(file("Obrazok1.JPG")), "a");
    EXPECT_EQ(readFile(file("Obrazok2.JPG")), "b");
    // A missing source must fail without leaving anything under the new name.
    EXPECT_FALSE(r.renameNoReplace("absent.jpg", "Obrazok3.JPG"));
    EXPECT_EQ(::access(file("Obrazok3.JPG").c_str(), F_OK), -1) << "a reservation was left behind";
    EXPECT_EQ(::access(file("a.jpg").c_str(), F_OK), -1);
}

// Another process copies files in under the very names the run gives, at the same time: each name
// ends up holding either the renamed file or the other process's file, and no file is lost.
TEST_F(ExfatTest, AProcessCreatingTheNewNamesMeanwhileNeverLosesAFile) {
    constexpr int n = 365;
    for (int k = 0; k < n; ++k)
        writeFile(file(name("DSC", k)), "mine " + std::to_string(k));
    std::atomic<bool> go{false};
    // Written by the other thread alone and read only after the join, so it needs no lock.
    std::vector<char> theirs(n, 0);
    std::thread other([&] {
        while (!go)
            std::this_thread::yield();
        for (int k = 0; k < n; ++k) {
            // O_EXCL makes the creation fail on a name already taken, so this thread cannot write
            // into a renamed file.
            int fd = ::open(file(name("Obrazok", k)).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            if (fd < 0) continue;
            std::string bytes = "theirs " + std::to_string(k);
            theirs[k] = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
            ::close(fd);
        }
    });
    std::vector<char> renamed(n, 0);
    {
        RenameDirectory r(mountPoint);
        // Released only once the RenameDirectory exists, so that both loops start close together
        // and meet on the same names.
        go = true;
        for (int k = 0; k < n; ++k)
            renamed[k] = r.renameNoReplace(name("DSC", k), name("Obrazok", k));
    }
    other.join();

    int theirsKept = 0;
    for (int k = 0; k < n; ++k) {
        SCOPED_TRACE(name("Obrazok", k));
        std::string at = readFile(file(name("Obrazok", k)));
        // If the thread took Obrazok007.JPG first, the rename must report false and DSC007.JPG
        // must still read "mine 7".
        if (theirs[k]) {
            ++theirsKept;
            EXPECT_FALSE(renamed[k]);
            EXPECT_EQ(at, "theirs " + std::to_string(k));
            EXPECT_EQ(readFile(file(name("DSC", k))), "mine " + std::to_string(k));
        } else {
            EXPECT_TRUE(renamed[k]);
            EXPECT_EQ(at, "mine " + std::to_string(k));
            EXPECT_EQ(::access(file(name("DSC", k)).c_str(), F_OK), -1);
        }
    }
    // Printed and not checked, because who wins each name differs from run to run.
    std::printf("the other process got %d of %d names first\n", theirsKept, n);
}

} // namespace
} // namespace kd2::test
