// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "file_system/rename.h"
#include "support/exfat_fixture.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace kd2::test {
namespace {

TEST_F(ExfatTest, TheFileSystemRefusesTheFastWaysAndRenamesStillNeverReplace) {
    writeFile(file("a.jpg"), "a");
    writeFile(file("b.jpg"), "b");
    writeFile(file("taken.JPG"), "taken");
    int dir = ::open(mountPoint.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(dir, 0);
    // EINVAL is how renameat2 answers a flag the file system does not support, so a failure for
    // another reason is not counted as a refusal.
    bool flagRefused = ::renameat2(dir, "a.jpg", dir, "c.jpg", RENAME_NOREPLACE) != 0 && errno == EINVAL;
    bool linkRefused = ::linkat(dir, "a.jpg", dir, "c.jpg", 0) != 0;
    ::close(dir);
    if (!flagRefused || !linkRefused)
        std::printf("note: this exFAT driver offers %s, so the reservation is not reached\n",
                    flagRefused ? "hard links" : "RENAME_NOREPLACE");

    RenameDirectory r(mountPoint);
    // Both targets exist, one of them being a file that is itself renamed later. The refused calls
    // must leave a.jpg in place, because the next rename still needs it.
    EXPECT_FALSE(r.renameNoReplace("a.jpg", "taken.JPG"));
    EXPECT_FALSE(r.renameNoReplace("a.jpg", "b.jpg"));
    EXPECT_TRUE(r.renameNoReplace("a.jpg", "Obrazok1.JPG"));
    EXPECT_TRUE(r.renameNoReplace("b.jpg", "Obrazok2.JPG"));
    EXPECT_EQ(readFile(file("taken.JPG")), "taken");
    EXPECT_EQ(readFile(file("Obrazok1.JPG")), "a");
    EXPECT_EQ(readFile(file("Obrazok2.JPG")), "b");
    // A rename that fails for want of its source must not leave an empty file under the new name,
    // which the next line checks.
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
    // Holds the other thread back until the renames are about to start, so that the two loops
    // overlap instead of one finishing first.
    std::atomic<bool> go{false};
    // One char for each name rather than vector<bool>, whose elements share bytes. Only the other
    // thread writes here, and the main thread reads it after join().
    std::vector<char> theirs(n, 0);
    std::thread other([&] {
        while (!go)
            std::this_thread::yield();
        for (int k = 0; k < n; ++k) {
            // O_EXCL makes the open fail when the name exists, so this side takes only free names
            // and cannot overwrite a renamed file itself.
            int fd = ::open(file(name("Obrazok", k)).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            if (fd < 0) continue;
            std::string bytes = "theirs " + std::to_string(k);
            // Set only when the whole text was written, because the check below compares the
            // complete contents.
            theirs[k] = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
            ::close(fd);
        }
    });
    std::vector<char> renamed(n, 0);
    {
        RenameDirectory r(mountPoint);
        go = true;
        for (int k = 0; k < n; ++k)
            renamed[k] = r.renameNoReplace(name("DSC", k), name("Obrazok", k));
    }
    // Has to come before the checks: until the thread has ended, it may still be creating files
    // and writing to theirs.
    other.join();

    int theirsKept = 0;
    for (int k = 0; k < n; ++k) {
        SCOPED_TRACE(name("Obrazok", k));
        std::string at = readFile(file(name("Obrazok", k)));
        // For k = 7, either the new name holds "theirs 7" and the old one still "mine 7", or the
        // new name holds "mine 7" and the old one is gone. The result of the rename has to agree
        // with what is on the disk.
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
    // The split depends on timing and differs from run to run, so it is printed and not checked.
    std::printf("the other process got %d of %d names first\n", theirsKept, n);
}

} // namespace
} // namespace kd2::test
