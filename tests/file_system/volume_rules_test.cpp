// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "file_system/volume_rules.h"
#include "file_system/volumes.h"
#include "support/fat_fixture.h"

#include <gmock/gmock.h>

#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace kd2::test {
namespace {

using ::testing::HasSubstr;

// Types match whether the kernel or a FUSE driver serves the volume. Plain "fuseblk" tells only
// that a block device lies behind the mount, not which format, so it gives Other, as an empty type
// does.
TEST(VolumeKind, TheTypeAMountOrASuperblockGivesNamesTheKind) {
    const std::pair<const char*, FileSystemKind> rows[] = {
        {"vfat", FileSystemKind::Fat},          {"msdos", FileSystemKind::Fat},
        {"fuse.fusefat", FileSystemKind::Fat},  {"exfat", FileSystemKind::Exfat},
        {"fuse.exfat", FileSystemKind::Exfat},  {"fuseblk.exfat", FileSystemKind::Exfat},
        {"ntfs3", FileSystemKind::Ntfs},        {"ntfs", FileSystemKind::Ntfs},
        {"fuse.ntfs-3g", FileSystemKind::Ntfs}, {"ext4", FileSystemKind::Other},
        {"fuseblk", FileSystemKind::Other},     {"fuse.sshfs", FileSystemKind::Other},
        {"tmpfs", FileSystemKind::Other},       {"", FileSystemKind::Other},
    };
    for (const auto& [type, kind] : rows)
        EXPECT_EQ(kindOfType(type), kind) << type;
}

// A path that cannot be looked up gives Other too, so a caller gets a kind and no error.
TEST(VolumeKind, AnOrdinaryFolderIsOfNoKindWithRulesOfItsOwn) {
    TempDir dir;
    EXPECT_EQ(fileSystemKind(dir.path()), FileSystemKind::Other);
    EXPECT_EQ(fileSystemKind(dir.file("absent")), FileSystemKind::Other);
}

TEST_F(ExfatTest, TheKindOfAnExfatImageThroughFuseIsExfat) {
    EXPECT_EQ(fileSystemKind(mountPoint), FileSystemKind::Exfat);
}

TEST_F(FatTest, TheKindOfAFatImageThroughFuseIsFat) {
    EXPECT_EQ(fileSystemKind(mountPoint), FileSystemKind::Fat);
}

// The device number, the third field of a line, is the key. 7:1 is listed twice, at /media/a and
// then /media/b, and the later line wins.
TEST(MountOfDevice, TheNewestMountOfTheDeviceIsFound) {
    const std::string info = "22 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
                             "51 22 0:44 / /media/card rw - fuse.fusefat fusefat rw\n"
                             "52 22 7:1 / /media/a rw - fuseblk /dev/loop1 rw\n"
                             "53 22 7:1 / /media/b rw - fuseblk /dev/loop1 rw\n";
    auto fat = mountOfDevice(info, makedev(0, 44));
    ASSERT_TRUE(fat);
    EXPECT_EQ(fat->type, "fuse.fusefat");
    EXPECT_EQ(fat->point, "/media/card");
    auto loop = mountOfDevice(info, makedev(7, 1));
    ASSERT_TRUE(loop);
    EXPECT_EQ(loop->point, "/media/b");
    EXPECT_EQ(loop->source, "/dev/loop1");
    // A device that no line names gives an empty result, and so does an empty table; callers must
    // test the result before using it.
    EXPECT_FALSE(mountOfDevice(info, makedev(8, 2)));
    EXPECT_FALSE(mountOfDevice("", makedev(8, 1)));
}

TEST(MountOfDevice, FindsTheMountOfThisSystemsRoot) {
    struct stat st {};
    ASSERT_EQ(::stat("/", &st), 0);
    // In a chroot the kernel lists only the mounts inside it, and the root's own is not one of them.
    const std::string mounts = mountInfoText();
    // The lookup below can be expected to succeed only if some line has "/" as its point, so the
    // table is searched for one first and the test is skipped otherwise.
    bool rootListed = false;
    std::istringstream lines(mounts);
    for (std::string line; std::getline(lines, line);)
        if (auto m = parseMountInfoLine(line); m && m->point == "/") rootListed = true;
    if (!rootListed) GTEST_SKIP() << "no mount at / is listed: this runs in a chroot";
    auto root = mountOfDevice(mounts, st.st_dev);
    ASSERT_TRUE(root);
    // Which type the root has depends on the machine, so no more than its presence can be checked.
    EXPECT_FALSE(root->type.empty());
}

// A row with both values 0 is a name that FAT and exFAT accept. No row sets both, since a refusal
// gives a single reason.
struct NameRow {
    std::string name;
    char32_t character; // refused on FAT and exFAT; 0 for none
    std::size_t units;  // with character 0: the length refused; 0 for none
};

TEST(VolumeNames, FatAndExfatRefuseTheirCharactersAndLengthsAndOtherKindsNothing) {
    // Each č takes two bytes but one UTF-16 unit, so this name counts 128 units against the limit
    // of 255. A count of bytes would refuse it.
    std::string slovak; // 128 letters, 256 bytes: long for Linux, short for the card
    for (int i = 0; i < 128; ++i)
        slovak += "\xc4\x8d";
    // Each of these letters takes a surrogate pair, so 128 letters make 256 units, one too many. A
    // count of characters would let the name pass.
    std::string deseret; // 128 letters beyond U+FFFF: 256 units
    for (int i = 0; i < 128; ++i)
        deseret += "\xf0\x90\x90\xa8";
    // The rows of 255 and 256 x stand on either side of the limit: the first is accepted, the
    // second refused with its length as the reason.
    const NameRow rows[] = {
        {"Obrazok1.JPG", 0, 0},
        {"a b+c,d;e=f[g]h.jpg", 0, 0},
        {"Obr\xc3\xa1zok\x7f.jpg", 0, 0}, // DEL is no control character to FAT
        {"a\"b", '"', 0},
        {"a*b", '*', 0},
        {"a/b", '/', 0},
        {"a:b1.JPG", ':', 0},
        {"a<b", '<', 0},
        {"a>b", '>', 0},
        {"a?1.JPG", '?', 0},
        {"a\\b", '\\', 0},
        {"a|b", '|', 0},
        {"a\tb", '\t', 0},
        {"a\x01:b", 0x01, 0}, // the first refused character is named
        {std::string("a\x1f"), 0x1f, 0},
        {std::string(255, 'x'), 0, 0},
        {std::string(256, 'x'), 0, 256},
        {slovak, 0, 0},
        {deseret, 0, 256},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::PrintToString(row.name));
        for (FileSystemKind kind : {FileSystemKind::Fat, FileSystemKind::Exfat}) {
            auto why = refusedByVolume(row.name, kind);
            // An accepted name has no reason to read, so the loop goes on to the next kind before
            // the result is dereferenced.
            if (row.character == 0 && row.units == 0) {
                EXPECT_FALSE(why);
                continue;
            }
            ASSERT_TRUE(why);
            // Both fields are compared, so the one that is not the reason must be 0: "a:b1.JPG"
            // gives ':' and 0 units, 256 x give character 0 and 256 units.
            EXPECT_EQ(why->character, row.character);
            EXPECT_EQ(why->units, row.units);
        }
        // These kinds get no refusal even for "a/b" or 256 units; this check knows the rules of
        // FAT and exFAT alone.
        for (FileSystemKind kind : {FileSystemKind::Ntfs, FileSystemKind::Other})
            EXPECT_FALSE(refusedByVolume(row.name, kind));
    }
}

// The last argument holds the character and then the units, and whichever is not 0 selects the
// wording. A printable character is quoted as it is, while a tab, which would not show, is given
// by its code point.
TEST(VolumeNames, TheRefusalNamesTheCharacterTheVolumeAndItsRule) {
    std::string colon = refusalText("a:b1.JPG", "/media/card", FileSystemKind::Exfat, {':', 0});
    EXPECT_THAT(colon, HasSubstr("the exFAT volume of /media/card refuses \":\" in a file name"));
    EXPECT_THAT(colon, HasSubstr("\"a:b1.JPG\""));
    EXPECT_THAT(colon, HasSubstr("\" * / : < > ? \\ | and control characters"));
    std::string tab = refusalText("a\tb", "/media/card", FileSystemKind::Fat, {'\t', 0});
    EXPECT_THAT(tab, HasSubstr("the FAT volume of /media/card refuses control characters"));
    EXPECT_THAT(tab, HasSubstr("U+0009"));
    // With character 0 the message speaks of length: 300 ASCII letters are 300 units, set against
    // the limit of 255.
    std::string longName = refusalText(std::string(300, 'x'), "/media/card", FileSystemKind::Fat, {0, 300});
    EXPECT_THAT(longName, HasSubstr("is 300 UTF-16 units long, and the FAT volume of /media/card takes names "
                                    "of at most 255"));
}

} // namespace
} // namespace kd2::test
