/*
 * Checks writing and reading files as a whole, each test in a temporary directory of its own.
 * Contents must come back byte for byte, a second write must leave nothing of a longer first one,
 * and a failure must arrive as PlatformError. The existence check accepts a file but neither a
 * directory nor an absent name.
 */
#include "controls/errors.h"
#include "controls/whole_file.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kd2::PlatformError;
using kd2::test::readFile;
using kd2::test::TempDir;

const char raw[] = "line\r\n\0\xff\xfe end";
// The length is given because a string built from the pointer alone would end at the inner NUL,
// after 6 of the 13 bytes; the 1 taken off is the literal's own terminator.
const std::string bytes(raw, sizeof raw - 1);

TEST(WholeFile, DurableWriteCreatesAndTruncates) {
    TempDir d;
    std::string path = d.file("kd2.sys");
    kd2::writeWholeFileDurably(path, bytes);
    EXPECT_EQ(readFile(path), bytes);
    kd2::writeWholeFileDurably(path, "short");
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
    EXPECT_THROW(kd2::writeWholeFileDurably(d.file("no/such/kd2.sys"), bytes), PlatformError);
    EXPECT_THROW(kd2::writeWholeFile(d.file("no/such/kd2.sys"), bytes), PlatformError);
    EXPECT_THROW(kd2::writeWholeFileDurably(d.mkdir("dir"), bytes), PlatformError);
    EXPECT_THROW(kd2::readWholeFile(d.file("absent")), PlatformError);
    EXPECT_THROW(kd2::readWholeFile(d.path()), PlatformError);
}

TEST(WholeFile, RegularFileExists) {
    TempDir d;
    EXPECT_TRUE(kd2::regularFileExists(d.touch("f")));
    EXPECT_FALSE(kd2::regularFileExists(d.mkdir("dir")));
    EXPECT_FALSE(kd2::regularFileExists(d.file("absent")));
}

} // namespace
