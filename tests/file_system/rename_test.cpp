// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "file_system/rename.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using kd2::RenameDirectory;
using kd2::test::readFile;
using kd2::test::TempDir;
using Names = std::vector<std::string>;

// The renames run in sequence on one entry, so each step starts from the name the step before
// left. Reading the bytes back shows that the picture itself moved and not just an empty file
// under its name.
TEST(RenameDirectory, RenamesWithinTheDirectory) {
    TempDir d;
    d.touch("a.jpg", "picture");
    RenameDirectory r(d.path());
    EXPECT_TRUE(r.renameNoReplace("a.jpg", "Obrazok1.JPG"));
    EXPECT_EQ(d.names(), (Names{"Obrazok1.JPG"}));
    EXPECT_EQ(readFile(d.file("Obrazok1.JPG")), "picture");
    // Names differing only in letter case are different names.
    EXPECT_TRUE(r.renameNoReplace("Obrazok1.JPG", "obrazok1.jpg"));
    EXPECT_EQ(d.names(), (Names{"obrazok1.jpg"}));
}

// One source is tried against four kinds of entry. Each refusal has to leave src in place, or the
// next round would fail for want of a source and prove nothing.
TEST(RenameDirectory, NeverReplacesAnExistingEntry) {
    TempDir d;
    d.touch("src", "source bytes");
    const char target[] = "target\0bytes\r\n";
    // The length is given because the text holds a NUL: sizeof counts 15 with the closing NUL, so
    // 14 bytes are kept. Built from the pointer alone, the string would end after "target".
    const std::string targetBytes(target, sizeof target - 1);
    d.touch("file", targetBytes);
    d.touch(".hidden", "hidden");
    d.mkdir("dir");
    // The link's target does not exist, so a check that follows links would take this name for
    // free. The entry is there all the same and must be kept.
    fs::create_symlink("absent", d.file("dangling"));
    const Names before = d.names();
    RenameDirectory r(d.path());
    for (const char* name : {"file", ".hidden", "dir", "dangling"}) {
        EXPECT_FALSE(r.renameNoReplace("src", name)) << name;
        EXPECT_EQ(d.names(), before);
    }
    EXPECT_EQ(readFile(d.file("src")), "source bytes");
    EXPECT_EQ(readFile(d.file("file")), targetBytes);
    EXPECT_EQ(readFile(d.file(".hidden")), "hidden");
    EXPECT_TRUE(fs::is_symlink(d.file("dangling")));
    EXPECT_EQ(fs::read_symlink(d.file("dangling")), "absent");
}

TEST(RenameDirectory, MissingSourceOrDirectoryFails) {
    TempDir d;
    d.touch("other");
    RenameDirectory r(d.path());
    EXPECT_FALSE(r.renameNoReplace("absent", "new"));
    EXPECT_EQ(d.names(), (Names{"other"}));

    // Opening a directory that is absent does not stop the test here; the failure shows in the
    // calls, which return false.
    RenameDirectory nowhere(d.file("absent-dir"));
    EXPECT_FALSE(nowhere.renameNoReplace("other", "new"));
    EXPECT_FALSE(nowhere.holdsRegularFile("other"));
    EXPECT_EQ(d.names(), (Names{"other"}));
}

// Each refused name would reach a real entry if it were passed on to the system: "a/b" names a file
// in a subdirectory, "x\0y" would be cut to "x", ".." is the parent.
TEST(RenameDirectory, RefusesNamesThatLeaveTheDirectory) {
    TempDir d;
    d.touch("f", "f");
    d.mkdir("a");
    d.touch("a/b", "inner");
    const Names before = d.names();
    RenameDirectory r(d.path());
    // The explicit lengths keep the NULs: without them the last name would be plain "f". "a/c" is
    // free, so only the check of the name can refuse it as a target.
    const std::string bad[] = {
        "", ".", "..", "a/b", "a/c", "../f", std::string("x\0y", 3), std::string("f\0", 2)};
    for (const auto& name : bad) {
        SCOPED_TRACE(testing::PrintToString(name));
        EXPECT_FALSE(kd2::isPlainFileName(name));
        EXPECT_FALSE(r.renameNoReplace("f", name));
        // The same name is now the source, where passing on "a/b" would pull the inner file out as
        // "moved".
        EXPECT_FALSE(r.renameNoReplace(name, "moved"));
        EXPECT_EQ(d.names(), before);
        EXPECT_EQ(fs::directory_iterator(d.file("a"))->path().filename(), "b");
    }
    EXPECT_EQ(readFile(d.file("a/b")), "inner");
    EXPECT_FALSE(fs::exists(d.file("a/c")));
    EXPECT_FALSE(fs::exists(d.file("x")));
    EXPECT_FALSE(fs::exists(fs::path(d.path()).parent_path() / "f"));
}

// A register file keeps one name per line: a name with a line break could not be undone.
TEST(RenameDirectory, RefusesNamesWithLineBreaks) {
    TempDir d;
    d.touch("f", "f");
    RenameDirectory r(d.path());
    for (const std::string name : {"x\ny", "x\ry", "x\r\n"}) {
        SCOPED_TRACE(testing::PrintToString(name));
        EXPECT_FALSE(kd2::isPlainFileName(name));
        EXPECT_FALSE(r.renameNoReplace("f", name));
    }
    EXPECT_EQ(d.names(), (Names{"f"}));
}

TEST(RenameDirectory, HoldsRegularFile) {
    TempDir d;
    d.touch("file");
    d.mkdir("dir");
    d.mkdir("a");
    d.touch("a/b");
    fs::create_symlink("file", d.file("to-file"));
    fs::create_symlink("dir", d.file("to-dir"));
    RenameDirectory r(d.path());
    // Links are followed here, so to-file counts and to-dir does not. "a/b" is a regular file, yet
    // its name leaves the directory and gives false.
    const struct {
        const char* name;
        bool regular;
    } cases[] = {{"file", true},    {"to-file", true}, {"dir", false}, {"to-dir", false},
                 {"absent", false}, {"a/b", false},    {"", false},    {".", false}};
    for (const auto& c : cases)
        EXPECT_EQ(r.holdsRegularFile(c.name), c.regular) << c.name;
}

} // namespace
