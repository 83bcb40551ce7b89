// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "file_system/rename.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <linux/magic.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace kd2::test {
namespace {

using ::testing::ElementsAre;
using Names = std::vector<std::string>;

// A file system that refuses RENAME_NOREPLACE and links, as exFAT through FUSE does, and lets
// another process act just before its n-th call. It says it is a FUSE volume unless told which.
class NoLinkFileSystem : public FileSystemCalls {
  public:
    int stepBefore = 0; // 0: never
    std::function<void()> otherProcess;
    std::vector<std::string> made;
    unsigned long volumeType = FUSE_SUPER_MAGIC;

    int renameNoReplace(int, const char*, const char*) override {
        step("renameNoReplace");
        errno = EINVAL;
        return -1;
    }
    int link(int, const char*, const char*) override {
        step("link");
        errno = EPERM;
        return -1;
    }
    int unlink(int d, const char* n) override { return step("unlink"), FileSystemCalls::unlink(d, n); }
    int createExclusive(int d, const char* n) override {
        return step("createExclusive"), FileSystemCalls::createExclusive(d, n);
    }
    int rename(int d, const char* f, const char* t) override {
        return step("rename"), FileSystemCalls::rename(d, f, t);
    }
    int stat(int d, const char* n, struct stat* st, int flags) override {
        return step("stat"), FileSystemCalls::stat(d, n, st, flags);
    }
    int setTimes(int fd, const struct timespec times[2]) override {
        return step("setTimes"), FileSystemCalls::setTimes(fd, times);
    }
    int statVolume(int d, struct statfs* volume) override {
        int result = FileSystemCalls::statVolume(d, volume);
        volume->f_type = static_cast<decltype(volume->f_type)>(volumeType);
        return result;
    }

  private:
    void step(const char* call) {
        made.push_back(call);
        if (static_cast<int>(made.size()) == stepBefore && otherProcess) otherProcess();
    }
};

// Another process creating a file of its own under `path`, as a copy from a camera does: exclusively.
bool createExclusively(const std::string& path, const std::string& bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool written = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ::close(fd);
    return written;
}

// Whenever the other file appears, before any of the rename's calls or after all of them, it is never
// replaced: either the rename refuses and both files keep their bytes, or the other process found the
// name taken.
TEST(RenameWithoutNoReplaceOrLinks, AFileCreatedAtAnyMomentIsNeverReplaced) {
    for (int before = 0; before <= 9; ++before) {
        SCOPED_TRACE("the other file appears before call " + std::to_string(before));
        TempDir d;
        d.touch("a.jpg", "mine");
        NoLinkFileSystem fs;
        bool otherMade = false;
        fs.stepBefore = before;
        fs.otherProcess = [&] { otherMade = createExclusively(d.file("Obrazok1.JPG"), "theirs"); };
        RenameDirectory r(d.path(), fs);

        bool renamed = r.renameNoReplace("a.jpg", "Obrazok1.JPG");

        if (otherMade) {
            EXPECT_FALSE(renamed);
            EXPECT_THAT(d.names(), ElementsAre("Obrazok1.JPG", "a.jpg"));
            EXPECT_EQ(readFile(d.file("Obrazok1.JPG")), "theirs");
            EXPECT_EQ(readFile(d.file("a.jpg")), "mine");
        } else {
            EXPECT_TRUE(renamed);
            EXPECT_THAT(d.names(), ElementsAre("Obrazok1.JPG"));
            EXPECT_EQ(readFile(d.file("Obrazok1.JPG")), "mine");
        }
    }
}

TEST(RenameWithoutNoReplaceOrLinks, AFailedRenameTakesItsReservationBack) {
    TempDir d;
    d.touch("other");
    NoLinkFileSystem fs;
    RenameDirectory r(d.path(), fs);
    EXPECT_FALSE(r.renameNoReplace("absent", "Obrazok1.JPG"));
    EXPECT_THAT(d.names(), ElementsAre("other"));
    EXPECT_FALSE(r.renameNoReplace("other", "other"));
    EXPECT_THAT(d.names(), ElementsAre("other"));
    EXPECT_EQ(readFile(d.file("other")), "other");
}

// The reservation deleted and the name taken by another file between the two calls: the failed
// rename leaves that file alone.
TEST(RenameWithoutNoReplaceOrLinks, AReservationReplacedMeanwhileIsNotTakenBack) {
    TempDir d;
    NoLinkFileSystem fs;
    RenameDirectory r(d.path(), fs);
    ASSERT_FALSE(r.renameNoReplace("absent", "warm-up")); // the two refusals are learnt once
    fs.made.clear();
    fs.stepBefore = 3; // the plain rename
    fs.otherProcess = [&] {
        ::unlink(d.file("Obrazok1.JPG").c_str());
        d.touch("Obrazok1.JPG", "theirs");
    };
    EXPECT_FALSE(r.renameNoReplace("absent", "Obrazok1.JPG"));
    EXPECT_THAT(fs.made, ElementsAre("createExclusive", "setTimes", "rename", "stat"));
    EXPECT_THAT(d.names(), ElementsAre("Obrazok1.JPG"));
    EXPECT_EQ(readFile(d.file("Obrazok1.JPG")), "theirs");
}

TEST(RenameWithoutNoReplaceOrLinks, RefusalsAreLearntOnceAndEveryRenameStillSucceeds) {
    TempDir d;
    d.touch("a", "1");
    d.touch("b", "2");
    NoLinkFileSystem fs;
    RenameDirectory r(d.path(), fs);
    EXPECT_TRUE(r.renameNoReplace("a", "x"));
    EXPECT_THAT(fs.made, ElementsAre("renameNoReplace", "link", "createExclusive", "setTimes", "rename"));
    fs.made.clear();
    EXPECT_TRUE(r.renameNoReplace("b", "y"));
    EXPECT_THAT(fs.made, ElementsAre("createExclusive", "setTimes", "rename"));
    EXPECT_THAT(d.names(), ElementsAre("x", "y"));
    EXPECT_EQ(readFile(d.file("x")), "1");
    EXPECT_EQ(readFile(d.file("y")), "2");
}

// On a kernel's local file system, which takes RENAME_NOREPLACE, no reservation is ever made, so that
// resuming never takes a file there for one: a volume of that kind that refused both calls all the
// same gets the link's refusal.
TEST(RenameWithoutNoReplaceOrLinks, NoReservationIsMadeWhereTheVolumeTakesTheFlag) {
    for (unsigned long type :
         std::initializer_list<unsigned long>{EXT4_SUPER_MAGIC, TMPFS_MAGIC, MSDOS_SUPER_MAGIC, 0x2011BAB0}) {
        SCOPED_TRACE(type);
        TempDir d;
        d.touch("a", "1");
        NoLinkFileSystem fs;
        fs.volumeType = type;
        RenameDirectory r(d.path(), fs);
        EXPECT_FALSE(r.mayHoldReservations());
        EXPECT_FALSE(r.renameNoReplace("a", "x"));
        EXPECT_EQ(errno, EPERM);
        EXPECT_THAT(fs.made, ElementsAre("renameNoReplace", "link"));
        EXPECT_THAT(d.names(), ElementsAre("a"));
    }
    TempDir d;
    NoLinkFileSystem fuse;
    EXPECT_TRUE(RenameDirectory(d.path(), fuse).mayHoldReservations());
    // The real volume of the tests' folders is one of the kernel's.
    EXPECT_FALSE(RenameDirectory(d.path()).mayHoldReservations());
}

// The process killed at the plain rename, as a power cut would stop it: what it leaves under the new
// name is known for its reservation, and an empty file of anyone else's is not.
struct CutOff {};

TEST(RenameWithoutNoReplaceOrLinks, AReservationLeftByACutOffRenameIsKnownForOursAndRemovable) {
    TempDir d;
    d.touch("a.jpg", "mine");
    writeFile(d.file("theirs-empty"), "");
    NoLinkFileSystem fs;
    fs.stepBefore = 5; // renameNoReplace, link, createExclusive, setTimes, rename
    fs.otherProcess = [] { throw CutOff{}; };
    {
        RenameDirectory r(d.path(), fs);
        EXPECT_THROW(r.renameNoReplace("a.jpg", "Obrazok1.JPG"), CutOff);
    }
    ASSERT_THAT(d.names(), ElementsAre("Obrazok1.JPG", "a.jpg", "theirs-empty"));

    RenameDirectory r(d.path());
    EXPECT_TRUE(r.holdsReservation("Obrazok1.JPG"));
    EXPECT_FALSE(r.holdsReservation("theirs-empty"));
    EXPECT_FALSE(r.holdsReservation("a.jpg"));
    EXPECT_FALSE(r.holdsReservation("absent"));
    EXPECT_FALSE(r.removeReservation("theirs-empty"));
    EXPECT_EQ(errno, EEXIST);
    EXPECT_TRUE(r.removeReservation("Obrazok1.JPG"));
    EXPECT_THAT(d.names(), ElementsAre("a.jpg", "theirs-empty"));
    EXPECT_EQ(readFile(d.file("a.jpg")), "mine");
}

// A reservation that someone wrote into since, or a file of anyone's given the reservation's time, is
// theirs: only an empty regular file bearing that time is taken for a reservation.
TEST(RenameWithoutNoReplaceOrLinks, OnlyAnEmptyRegularFileOfTheReservationsTimeIsOne) {
    TempDir d;
    const struct timespec stamp[2] = {{ReservationTime, 0}, {ReservationTime, 0}};
    auto stamped = [&](const std::string& name) {
        ASSERT_EQ(::utimensat(AT_FDCWD, d.file(name).c_str(), stamp, AT_SYMLINK_NOFOLLOW), 0) << name;
    };
    writeFile(d.file("empty"), "");
    stamped("empty");
    d.touch("written", "bytes");
    stamped("written");
    d.mkdir("folder");
    stamped("folder");
    ASSERT_EQ(::symlink("empty", d.file("link").c_str()), 0);
    const struct timespec later[2] = {{ReservationTime, 1}, {ReservationTime, 1}};
    writeFile(d.file("a moment later"), "");
    ASSERT_EQ(::utimensat(AT_FDCWD, d.file("a moment later").c_str(), later, 0), 0);

    RenameDirectory r(d.path());
    EXPECT_TRUE(r.holdsReservation("empty"));
    for (const char* name : {"written", "folder", "link", "a moment later"}) {
        EXPECT_FALSE(r.holdsReservation(name)) << name;
        EXPECT_FALSE(r.removeReservation(name)) << name;
    }
    EXPECT_THAT(d.names(), ElementsAre("a moment later", "empty", "folder", "link", "written"));
}

} // namespace
} // namespace kd2::test
