// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "file_system/whole_file.h"
#include "messages/errors.h"
#include "support/fifo_peer.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <thread>

namespace {

using kd2::PlatformError;
using kd2::test::readFile;
using kd2::test::TempDir;

const char raw[] = "line\r\n\0\xff\xfe end";
const std::string bytes(raw, sizeof raw - 1);

TEST(WholeFile, DurableWriteCreatesAndTruncates) {
    TempDir d;
    std::string path = d.file("kd2.sys");
    kd2::writeWholeFile(path, bytes);
    EXPECT_EQ(readFile(path), bytes);
    kd2::writeWholeFile(path, "short");
    EXPECT_EQ(readFile(path), "short");
    EXPECT_EQ(kd2::readWholeFile(path), "short");
}

TEST(WholeFile, PlainWriteAndReadRoundTripEveryByte) {
    TempDir d;
    std::string path = d.file("data");
    kd2::writeWholeFile(path, bytes);
    EXPECT_EQ(kd2::readWholeFile(path), bytes);
}

TEST(WholeFile, FailuresThrowPlatformError) {
    TempDir d;
    EXPECT_THROW(kd2::writeWholeFile(d.file("no/such/kd2.sys"), bytes), PlatformError);
    EXPECT_THROW(kd2::writeWholeFile(d.file("no/such/kd2.sys"), bytes), PlatformError);
    EXPECT_THROW(kd2::writeWholeFile(d.mkdir("dir"), bytes), PlatformError);
    EXPECT_THROW(kd2::readWholeFile(d.file("absent")), PlatformError);
    EXPECT_THROW(kd2::readWholeFile(d.path()), PlatformError);
}

TEST(WholeFile, RegularFileExists) {
    TempDir d;
    EXPECT_TRUE(kd2::regularFileExists(d.touch("f")));
    EXPECT_FALSE(kd2::regularFileExists(d.mkdir("dir")));
    EXPECT_FALSE(kd2::regularFileExists(d.file("absent")));
}

// A full disk in the middle of the write: the old content survives whole and nothing is left beside it.
TEST(WholeFile, AWriteThatFailsLeavesTheOldFileWhole) {
    TempDir d;
    std::string path = d.file("reg.kd2");
    const std::string old(5000, 'o');
    kd2::test::writeFile(path, old);
    {
        kd2::test::FileSizeLimit full(100);
        EXPECT_THROW(kd2::writeWholeFile(path, std::string(4000, 'n')), PlatformError);
        EXPECT_THROW(kd2::writeWholeFile(d.file("new.kd2"), std::string(4000, 'n')), PlatformError);
    }
    EXPECT_EQ(readFile(path), old);
    EXPECT_THAT(d.names(), ::testing::ElementsAre("reg.kd2"));
}

TEST(WholeFile, KeepsTheModeOfTheFileItReplaces) {
    TempDir d;
    std::string path = d.file("kd2.sys");
    for (mode_t mode : {0600, 0640, 0664, 0755}) {
        SCOPED_TRACE(mode);
        kd2::test::writeFile(path, "old");
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        kd2::writeWholeFile(path, "new");
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, mode);
        EXPECT_EQ(readFile(path), "new");
        ::unlink(path.c_str());
    }
    mode_t mask = ::umask(022);
    kd2::writeWholeFile(path, "fresh");
    ::umask(mask);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
}

// A settings file kept elsewhere and linked in: the link stays, the file it names gets the bytes.
TEST(WholeFile, WritesThroughALink) {
    TempDir d, elsewhere;
    std::string real = elsewhere.touch("kd2.sys", "old");
    std::filesystem::create_symlink(real, d.file("kd2.sys"));
    kd2::writeWholeFile(d.file("kd2.sys"), "new");
    EXPECT_TRUE(std::filesystem::is_symlink(d.file("kd2.sys")));
    EXPECT_EQ(readFile(real), "new");
    EXPECT_THAT(d.names(), ::testing::ElementsAre("kd2.sys"));
    EXPECT_THAT(elsewhere.names(), ::testing::ElementsAre("kd2.sys"));
}

// While one writer replaces the file again and again, a reader never sees an empty or partial file.
TEST(WholeFile, AReaderSeesTheOldContentOrTheNewNeverAPart) {
    TempDir d;
    std::string path = d.file("kd2.sys");
    const std::string a(60000, 'a'), b(30000, 'b');
    kd2::writeWholeFile(path, a);
    std::atomic<bool> done{false};
    std::atomic<int> torn{0};
    std::thread reader([&] {
        while (!done)
            if (auto seen = kd2::readWholeFile(path); seen != a && seen != b) ++torn;
    });
    for (int i = 0; i < 300; ++i)
        kd2::writeWholeFile(path, i % 2 ? a : b);
    done = true;
    reader.join();
    EXPECT_EQ(torn, 0);
}

// A file made only where none stands: any entry of the name, whatever it is, stays as it was, and
// no temporary is left beside it either way.
TEST(WholeFile, ACreatedFileNeverReplacesAnEntry) {
    TempDir d;
    std::string path = d.file("kd2.for");
    EXPECT_TRUE(kd2::createWholeFile(path, bytes));
    EXPECT_EQ(readFile(path), bytes);
    EXPECT_FALSE(kd2::createWholeFile(path, "other"));
    EXPECT_EQ(readFile(path), bytes);
    d.mkdir("kd2.sys");
    std::filesystem::create_symlink(d.file("nowhere"), d.file("link"));
    EXPECT_FALSE(kd2::createWholeFile(d.file("kd2.sys"), "other"));
    EXPECT_FALSE(kd2::createWholeFile(d.file("link"), "other"));
    EXPECT_THAT(d.names(), ::testing::ElementsAre("kd2.for", "kd2.sys", "link"));
    EXPECT_FALSE(std::filesystem::exists(d.file("nowhere")));
    EXPECT_THROW(kd2::createWholeFile(d.file("no/such/kd2.for"), bytes), PlatformError);
}

// While files are made under one name again and again, a reader finds none or the whole file, never
// an empty or a partial one.
TEST(WholeFile, ACreatedFileIsSeenWholeOrNotAtAll) {
    TempDir d;
    std::string path = d.file("kd2.for");
    const std::string whole(60000, 'w');
    std::atomic<bool> done{false};
    std::atomic<int> torn{0};
    std::thread reader([&] {
        while (!done)
            if (kd2::regularFileExists(path)) try {
                    if (kd2::readWholeFile(path) != whole) ++torn;
                } catch (const PlatformError&) {
                    // removed between the look and the read
                }
    });
    // A failure stops the writing but not the test: the reader must be joined first.
    int created = 0;
    while (created < 300 && kd2::createWholeFile(path, whole)) {
        ++created;
        std::filesystem::remove(path);
    }
    done = true;
    reader.join();
    EXPECT_EQ(created, 300);
    EXPECT_EQ(torn, 0);
}

// Anything but a regular file is refused at once: a FIFO would wait for a writer for ever.
TEST(WholeFile, RefusesWhatIsNotARegularFile) {
    TempDir d;
    std::string fifo = d.file("reg.kd2");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    kd2::test::FifoPeer peer(fifo);
    for (const std::string& path : {fifo, std::string("/dev/null"), d.path()}) {
        SCOPED_TRACE(path);
        try {
            kd2::readWholeFile(path);
            ADD_FAILURE() << "read";
        } catch (const PlatformError& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr(path + ": not a regular file"));
        }
    }
    EXPECT_THROW(kd2::writeWholeFile(fifo, "x"), PlatformError);
    EXPECT_THAT(d.names(), ::testing::ElementsAre("reg.kd2"));
    struct stat st {};
    ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST(WholeFile, ARefusedLengthIsNotRead) {
    TempDir d;
    std::string path = d.touch("kd2.for", std::string(1001, ' '));
    EXPECT_EQ(kd2::readWholeFile(path, 1001).size(), 1001u);
    try {
        kd2::readWholeFile(path, 1000);
        ADD_FAILURE() << "read";
    } catch (const PlatformError& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("longer than 1000 bytes"));
    }
}

} // namespace
