// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "file_system/volume_rules.h"

#include "file_system/volumes.h"
#include "messages/texts.h"

#include <blkid/blkid.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>

namespace kd2 {
namespace {

// The magic numbers of the kernel's NTFS drivers: the old read-only one, and ntfs3 ("ntfs").
constexpr unsigned long ntfsMagic = 0x5346544e, ntfs3Magic = 0x7366746e;

// The type of file system on a block device, as its superblock says; "" where the device cannot be
// read (a user's, outside the disk group) or holds none that libblkid knows.
std::string superblockType(const std::string& device) {
    blkid_probe probe = ::blkid_new_probe_from_filename(device.c_str());
    if (!probe) return {};
    ::blkid_probe_enable_superblocks(probe, 1);
    ::blkid_probe_set_superblocks_flags(probe, BLKID_SUBLKS_TYPE);
    std::string type;
    const char* value = nullptr;
    // Zero means one clear match; nothing found, conflicting signatures and read errors are all
    // nonzero and leave `type` empty. The value belongs to the probe, so it is copied before the
    // probe is freed.
    if (::blkid_do_safeprobe(probe) == 0 && ::blkid_probe_lookup_value(probe, "TYPE", &value, nullptr) == 0)
        type = value;
    ::blkid_free_probe(probe);
    return type;
}

// Finds the directory's mount by device number, so the directory may lie at any depth below the
// mount point.
FileSystemKind fuseKind(const std::string& directory) {
    struct stat st {};
    if (::stat(directory.c_str(), &st) != 0) return FileSystemKind::Other;
    auto mount = mountOfDevice(mountInfoText(), st.st_dev);
    if (!mount) return FileSystemKind::Other;
    // The source of a fuseblk mount is its block device. A superblock that cannot be read gives
    // "", which kindOfType turns into Other.
    if (mount->type == "fuseblk") return kindOfType(superblockType(mount->source));
    return kindOfType(mount->type);
}

bool refusedCharacter(unsigned char c) {
    switch (c) {
    case '"':
    case '*':
    case '/':
    case ':':
    case '<':
    case '>':
    case '?':
    case '\\':
    case '|':
        return true;
    default:
        // The byte is taken unsigned: as a signed char, the bytes of UTF-8 letters would be
        // negative and pass for control characters.
        return c < 0x20;
    }
}

// UTF-16 units of a UTF-8 name: one per sequence, two for those of four bytes (beyond U+FFFF).
std::size_t utf16Units(std::string_view name) {
    std::size_t units = 0;
    for (char c : name) {
        auto b = static_cast<unsigned char>(c);
        // Continuation bytes (10xxxxxx) add nothing, so C3 A9 counts one unit; the lead byte of F0
        // 9F 98 80 is counted here and once more below, for the two halves of its surrogate pair.
        if ((b & 0xC0) != 0x80) ++units;
        if (b >= 0xF0) ++units;
    }
    return units;
}

} // namespace

FileSystemKind kindOfType(std::string_view type) {
    // "fuse.exfat" and "fuseblk.exfat" both become "exfat"; a bare "fuseblk" has no dot, stays
    // whole and ends as Other.
    for (std::string_view fuse : {"fuse.", "fuseblk."})
        if (type.starts_with(fuse)) type.remove_prefix(fuse.size());
    if (type == "vfat" || type == "msdos" || type == "fat" || type == "fusefat") return FileSystemKind::Fat;
    if (type == "exfat") return FileSystemKind::Exfat;
    if (type == "ntfs" || type == "ntfs3" || type == "ntfs-3g" || type == "lowntfs-3g")
        return FileSystemKind::Ntfs;
    return FileSystemKind::Other;
}

FileSystemKind fileSystemKind(const std::string& directory) {
    struct statfs fs {};
    if (::statfs(directory.c_str(), &fs) != 0) return FileSystemKind::Other;
    switch (static_cast<unsigned long>(fs.f_type)) {
    case MSDOS_SUPER_MAGIC:
        return FileSystemKind::Fat;
    case EXFAT_SUPER_MAGIC:
        return FileSystemKind::Exfat;
    case ntfsMagic:
    case ntfs3Magic:
        return FileSystemKind::Ntfs;
    // Every FUSE daemon's volume shows this same number, so the kind has to come from the mount.
    case FUSE_SUPER_MAGIC:
        return fuseKind(directory);
    default:
        return FileSystemKind::Other;
    }
}

const char* kindName(FileSystemKind kind) {
    // No default case, so that a compiler warning for unhandled enumerators can point here when a
    // kind is added.
    switch (kind) {
    case FileSystemKind::Fat:
        return "FAT";
    case FileSystemKind::Exfat:
        return "exFAT";
    case FileSystemKind::Ntfs:
        return "NTFS";
    case FileSystemKind::Other:
        break;
    }
    return "";
}

std::optional<RefusedName> refusedByVolume(std::string_view name, FileSystemKind kind) {
    if (kind != FileSystemKind::Fat && kind != FileSystemKind::Exfat) return std::nullopt;
    // Looking at single bytes is enough: the refused characters are all ASCII, and no byte of a
    // longer UTF-8 sequence is below 0x80. Characters come before length, so a name that breaks
    // both rules is reported for its character.
    for (char c : name)
        if (refusedCharacter(static_cast<unsigned char>(c)))
            return RefusedName{static_cast<unsigned char>(c), 0};
    constexpr std::size_t mostUnits = 255;
    // 255 units pass, 256 are refused.
    if (std::size_t units = utf16Units(name); units > mostUnits) return RefusedName{0, units};
    return std::nullopt;
}

std::string refusalText(const std::string& name, const std::string& directory, FileSystemKind kind,
                        const RefusedName& why, bool inEnglish) {
    // The text is chosen at run time, so fmt cannot check it while compiling: a translation must
    // use only the argument numbers its call passes, or formatting throws. The numbers let it put
    // them in another order.
    auto say = [inEnglish](EnglishText text, const auto&... args) {
        return fmt::format(fmt::runtime(inEnglish ? text.msgid : tr(text)), args...);
    };
    if (why.character == 0)
        return say(english("The plan cannot run: \"{0}\" is {1} UTF-16 units long, and the {2} volume of {3} "
                           "takes names of at most 255."),
                   name, why.units, kindName(kind), directory);
    // A control character is shown by its code, a tab as U+0009, since printed raw it could break
    // up the message. The cast gives the hexadecimal format a plain integer.
    if (why.character < 0x20)
        return say(english("The plan cannot run: the {0} volume of {1} refuses control characters in a file "
                           "name, and \"{2}\" holds U+{3:04X}."),
                   kindName(kind), directory, name, static_cast<unsigned>(why.character));
    // What refusedByVolume reports here is a printable ASCII character, so one char holds it
    // whole.
    return say(english("The plan cannot run: the {0} volume of {1} refuses \"{2}\" in a file name, as in "
                       "\"{3}\" (it refuses \" * / : < > ? \\ | and control characters)."),
               kindName(kind), directory, std::string(1, static_cast<char>(why.character)), name);
}

} // namespace kd2
