// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "file_system/volumes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kd2::parseMountInfoLine;
using kd2::userVolumes;
using ::testing::ElementsAre;
using Volumes = std::vector<std::string>;

// A mountinfo line of this point and type; IDs and options as a desktop's kernel writes them.
std::string line(const std::string& point, const std::string& type, const std::string& source = "none",
                 const std::string& optional = "shared:1") {
    // The device and IDs are the same in each line, so only point, type, source and optional
    // fields can change a result. An empty `optional` leaves two spaces before the dash, which the
    // parser has to accept as a line without optional fields.
    return "36 28 0:42 / " + point + " rw,nosuid,relatime " + optional + " - " + type + " " + source + " rw";
}

const std::string home = "/home/jana";

// Neither type nor point decides alone. A tmpfs counts at /tmp but not at /run or /dev/shm, and a
// squashfs counts at /mnt/image but not under /snap. Below /run/user/1000 the gvfs mount stays and
// the document portal goes. An autofs is dropped even under /mnt.
TEST(UserVolumes, KeepsTheMountsAUserKeepsFilesOnAndDropsTheSystemsOwn) {
    // The doubled backslashes put the kernel's octal escapes into the text: \040 is a space, \134
    // a backslash and \011 a tab. Points must come out decoded, or they would name no real folder.
    const struct {
        std::string line;
        Volumes volumes; // besides "/"
    } cases[] = {
        {line("/", "ext4", "/dev/nvme0n1p2"), {}},
        {line("/home", "btrfs", "/dev/sda3"), {"/home"}},
        {line("/boot/efi", "vfat", "/dev/nvme0n1p1"), {"/boot/efi"}},
        {line("/media/jana/KARTA", "vfat", "/dev/mmcblk0p1"), {"/media/jana/KARTA"}},
        {line("/run/media/jana/KARTA", "exfat", "/dev/sdb1"), {"/run/media/jana/KARTA"}},
        {line("/home/jana/server", "fuse.sshfs", "jana@nas:"), {"/home/jana/server"}},
        {line("/run/user/1000/gvfs", "fuse.gvfsd-fuse", "gvfsd-fuse"), {"/run/user/1000/gvfs"}},
        {line("/mnt/nas", "nfs4", "nas:/export"), {"/mnt/nas"}},
        {line("/mnt/share", "cifs", "//nas/share"), {"/mnt/share"}},
        {line("/tmp", "tmpfs", "tmpfs"), {"/tmp"}},
        {line("/media/jana/MY\\040CARD", "vfat", "/dev/sdc1"), {"/media/jana/MY CARD"}},
        {line("/mnt/a\\134b\\011c", "ext4", "/dev/sdd1"), {"/mnt/a\\b\tc"}},
        {line("/proc", "proc", "proc"), {}},
        {line("/proc/sys/fs/binfmt_misc", "binfmt_misc"), {}},
        {line("/proc/sys/fs/binfmt_misc", "autofs", "systemd-1"), {}},
        {line("/sys", "sysfs", "sysfs"), {}},
        {line("/sys/fs/cgroup", "cgroup2", "cgroup2"), {}},
        {line("/sys/fs/cgroup/memory", "cgroup", "cgroup"), {}},
        {line("/sys/kernel/debug", "debugfs", "debugfs"), {}},
        {line("/sys/kernel/tracing", "tracefs", "tracefs"), {}},
        {line("/sys/kernel/security", "securityfs", "securityfs"), {}},
        {line("/sys/fs/pstore", "pstore", "pstore"), {}},
        {line("/sys/fs/bpf", "bpf", "bpf"), {}},
        {line("/sys/kernel/config", "configfs", "configfs"), {}},
        {line("/sys/fs/fuse/connections", "fusectl", "fusectl"), {}},
        {line("/sys/firmware/efi/efivars", "efivarfs", "efivarfs"), {}},
        {line("/dev", "devtmpfs", "udev"), {}},
        {line("/dev/pts", "devpts", "devpts"), {}},
        {line("/dev/shm", "tmpfs", "tmpfs"), {}},
        {line("/dev/mqueue", "mqueue", "mqueue"), {}},
        {line("/dev/hugepages", "hugetlbfs", "hugetlbfs"), {}},
        {line("/run", "tmpfs", "tmpfs"), {}},
        {line("/run/lock", "tmpfs", "tmpfs"), {}},
        {line("/run/user/1000", "tmpfs", "tmpfs"), {}},
        {line("/run/user/1000/doc", "fuse.portal", "portal"), {}},
        {line("/run/rpc_pipefs", "rpc_pipefs", "sunrpc"), {}},
        {line("/run/netns/vpn", "nsfs", "nsfs"), {}},
        {line("/mnt/auto", "autofs", "/etc/auto.misc"), {}},
        {line("/snap/core22/1380", "squashfs", "/dev/loop3"), {}},
        {line("/mnt/image", "squashfs", "/dev/loop4"), {"/mnt/image"}},
        {line("/mnt/usb", "vfat", "/dev/sde1", ""), {"/mnt/usb"}},
        {line("/mnt/usb", "vfat", "/dev/sde1", "shared:5 master:2"), {"/mnt/usb"}},
    };
    for (const auto& c : cases) {
        // The root is expected even from a line that does not mention it, and just once from the
        // line that does. The whole list is compared, so an extra volume fails as well as a
        // missing one.
        Volumes expected{"/"};
        expected.insert(expected.end(), c.volumes.begin(), c.volumes.end());
        EXPECT_EQ(userVolumes(c.line + "\n", home), expected) << c.line;
    }
}

TEST(UserVolumes, TheNewestOfTwoMountsOnOnePointIsTheOneSeen) {
    // An automounter's point with the share mounted over it, and a card covered by a memory file system.
    std::string text = line("/mnt/nas", "autofs", "systemd-1") + "\n" + line("/mnt/nas", "nfs4", "nas:/x") +
                       "\n" + line("/run/media/jana/KARTA", "vfat", "/dev/sdb1") + "\n" +
                       line("/run/media/jana/KARTA", "tmpfs", "tmpfs") + "\n";
    // For each point the last line decides. The nfs4 share covers the autofs and stays; the tmpfs
    // covers the card, and being a tmpfs under /run it takes that point off the list.
    EXPECT_THAT(userVolumes(text, home), ElementsAre("/", "/mnt/nas"));
}

// A tmpfs below /run is normally dropped, but /run/home holds this home folder and so is kept.
// /run contains the folder too, yet only the deepest mount above it counts.
TEST(UserVolumes, TheHomeFoldersVolumeIsListedWhereverItLies) {
    std::string text = line("/run", "tmpfs") + "\n" + line("/run/home", "tmpfs") + "\n";
    EXPECT_THAT(userVolumes(text, "/run/home/jana"), ElementsAre("/", "/run/home"));
    EXPECT_THAT(userVolumes(text, "/home/jana"), ElementsAre("/"));
    // An empty home path belongs to no mount and adds nothing.
    EXPECT_THAT(userVolumes(text, ""), ElementsAre("/"));
}

TEST(UserVolumes, TheRootIsAVolumeEvenWhereNothingCanBeRead) {
    EXPECT_THAT(userVolumes("", home), ElementsAre("/"));
    // The second line has its dash but no type after it, so it is passed over like the garbage,
    // and the blank line does no harm.
    EXPECT_THAT(userVolumes("garbage\n36 28 0:42 / /mnt/x rw - \n\n", home), ElementsAre("/"));
    // The last line has no line break and is read all the same. /b comes first in the text, but
    // the result is sorted.
    EXPECT_THAT(userVolumes(line("/b", "ext4") + "\n" + line("/a", "ext4"), home),
                ElementsAre("/", "/a", "/b"));
}

TEST(MountInfoLine, GivesThePointTheTypeAndTheSource) {
    auto m =
        parseMountInfoLine("97 29 8:17 / /media/jana/DISK\\0402 rw,relatime shared:48 - ext4 /dev/sdb1 rw");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->point, "/media/jana/DISK 2");
    EXPECT_EQ(m->type, "ext4");
    EXPECT_EQ(m->source, "/dev/sdb1");
    // Without the lone dash there is no telling where the optional fields end and the type begins,
    // so the line is refused.
    EXPECT_FALSE(parseMountInfoLine("97 29 8:17 / /x rw shared:48 ext4 /dev/sdb1 rw"));
    EXPECT_FALSE(parseMountInfoLine(""));
}

TEST(MountedVolumes, ReadsThisSystemsMountsWithTheRootFirst) {
    auto volumes = kd2::mountedVolumes();
    // This has to stop the test on an empty list, because front() on an empty vector is undefined.
    ASSERT_FALSE(volumes.empty());
    EXPECT_EQ(volumes.front(), "/");
    for (const auto& v : volumes) {
        // rfind with position 0 looks for the prefix at the very start, so a result of 0 means
        // that the path begins with it.
        EXPECT_NE(v.rfind("/proc", 0), 0u) << v;
        EXPECT_NE(v.rfind("/sys", 0), 0u) << v;
    }
}

} // namespace
