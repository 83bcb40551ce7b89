// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kd2 {

// The file systems whose rules for names are not Linux's: a camera card's FAT and exFAT, and NTFS.
// Each compares names with letter case ignored; FAT and exFAT also refuse characters and lengths
// that Linux takes.
enum class FileSystemKind { Other, Fat, Exfat, Ntfs };

// The kind a type names: a driver's type as mountinfo gives it, the kernel's (vfat, exfat, ntfs3) or
// a FUSE daemon's (fuse.exfat, fuse.fusefat), or a superblock's as libblkid reads it (vfat, exfat,
// ntfs). Other for every other type, "fuseblk" included: it names no file system.
FileSystemKind kindOfType(std::string_view type);

// The kind of the file system holding `directory`, asked of the system: statfs's magic number tells
// the kernel's drivers; a FUSE volume's type is read from mountinfo, and where that is only "fuseblk"
// (a daemon on a block device, as exfat-fuse and ntfs-3g mount one) the device's own superblock
// tells, where this user may read the device. Other when nothing tells. Costs one statfs on a volume
// of the kernel's.
FileSystemKind fileSystemKind(const std::string& directory);

// The kind as people name it: "FAT", "exFAT", "NTFS"; "" for Other.
const char* kindName(FileSystemKind kind);

// Why a volume refuses a name: the first character it does not take; or, where `character` is 0,
// the name's length in UTF-16 units, more than the volume takes.
struct RefusedName {
    char32_t character = 0;
    std::size_t units = 0;
};

// What FAT and exFAT refuse in a name, whichever driver mounts them: " * / : < > ? \ |, control
// characters (below U+0020) and more than 255 UTF-16 units. Nothing on other kinds: Linux's NTFS
// drivers take all of these unless mounted to refuse them (ntfs-3g's windows_names), which the
// mount does not show. A byte that is no UTF-8 counts as one unit.
std::optional<RefusedName> refusedByVolume(std::string_view name, FileSystemKind kind);

// The refusal in words, for the plan that would make `name` in `directory`: what the volume refused
// and its rule; in the messages' language, or `inEnglish` for scripts.
std::string refusalText(const std::string& name, const std::string& directory, FileSystemKind kind,
                        const RefusedName& why, bool inEnglish = false);

} // namespace kd2
