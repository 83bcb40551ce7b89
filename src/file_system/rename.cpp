// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "file_system/rename.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kd2 {

bool isPlainFileName(std::string_view name) {
    // A plain loop: find_first_of searches the four bytes one memchr at a time, and every rename of a
    // run checks two names.
    return !name.empty() && name != "." && name != ".." && std::none_of(name.begin(), name.end(), [](char c) {
        return c == '/' || c == '\0' || c == '\r' || c == '\n';
    });
}

RenameDirectory::RenameDirectory(const std::string& path, FileSystemCalls& calls)
    : calls_(calls), fd_(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (fd_ < 0) openError_ = errno;
}

RenameDirectory::~RenameDirectory() {
    if (fd_ >= 0) ::close(fd_);
}

bool RenameDirectory::renameNoReplace(const std::string& from, const std::string& to) {
    if (fd_ < 0) {
        errno = openError_;
        return false;
    }
    if (!isPlainFileName(from) || !isPlainFileName(to)) {
        errno = EINVAL;
        return false;
    }
    // The method that worked last is tried first; a file system keeps refusing what it refused once.
    if (method_ == Method::NoReplaceFlag) {
        if (calls_.renameNoReplace(fd_, from.c_str(), to.c_str()) == 0) return true;
        if (errno != EINVAL && errno != ENOSYS) return false;
        method_ = Method::LinkThenUnlink;
    }
    if (method_ == Method::LinkThenUnlink) return linkThenUnlink(from.c_str(), to.c_str());
    return reserveThenRename(from.c_str(), to.c_str());
}

bool RenameDirectory::linkThenUnlink(const char* from, const char* to) {
    if (calls_.link(fd_, from, to) != 0) {
        if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS) return false;
        // Resuming looks for reservations only where this says they can be: a volume that says no
        // and still refused both calls gets the rename's failure rather than a file no one looks for.
        int refused = errno;
        if (!mayHoldReservations()) {
            errno = refused;
            return false;
        }
        method_ = Method::ReserveThenRename;
        return reserveThenRename(from, to);
    }
    if (calls_.unlink(fd_, from) == 0) return true;
    int error = errno;
    // Keep exactly one name: take the new link back so nothing is left half-renamed.
    calls_.unlink(fd_, to);
    errno = error;
    return false;
}

// For file systems with neither a no-replace rename nor links (exFAT and FAT through FUSE). Creating
// `to` with O_EXCL claims the name atomically: from then on no other process can create a file of
// that name, so the plain rename that follows replaces only our own empty reservation. What is left
// is the moment between the two calls, in which a process that deletes our reservation and puts a
// file of its own there, or that opens the reservation without O_EXCL and writes into it, loses that
// file to the rename. Nothing narrower exists without an atomic no-replace rename; a process that
// creates its files exclusively, as a copy from a camera does, can never be overwritten.
//
// The reservation is stamped at once, before anything else happens to it, so that a process killed
// before its rename leaves a file that resuming can tell from anyone's empty file. No call creates a
// file with a time of its choosing, so the closest to one step is the very next call on the
// descriptor the creation returned: futimens, with no lookup of the name in between. Through FUSE
// these are still two requests to the daemon, and the kernel finishes a request the daemon has taken
// even when its caller is killed: a kill while the daemon creates the file, or before the stamp
// reaches it, leaves the reservation unstamped (on exfat-fuse, 6 and 10 of two sets of 30 random
// kills of a 2 000-file run), as does a volume that refuses to set times. Resuming then refuses the
// pair and names the empty file as most likely the run's, and still nothing is lost.
bool RenameDirectory::reserveThenRename(const char* from, const char* to) {
    int reservation = calls_.createExclusive(fd_, to);
    if (reservation < 0) return false;
    const struct timespec stamp[2] = {{ReservationTime, 0}, {ReservationTime, 0}};
    calls_.setTimes(reservation, stamp);
    struct stat reserved {};
    bool known = ::fstat(reservation, &reserved) == 0;
    ::close(reservation);
    if (calls_.rename(fd_, from, to) == 0) return true;
    int error = errno;
    // Take the reservation back, but only while it is still ours and still empty.
    struct stat now {};
    if (known && calls_.stat(fd_, to, &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_dev == reserved.st_dev &&
        now.st_ino == reserved.st_ino && S_ISREG(now.st_mode) && now.st_size == 0)
        calls_.unlink(fd_, to);
    errno = error;
    return false;
}

bool RenameDirectory::holdsRegularFile(const std::string& name) const {
    if (fd_ < 0 || !isPlainFileName(name)) return false;
    struct stat st {};
    return calls_.stat(fd_, name.c_str(), &st, 0) == 0 && S_ISREG(st.st_mode);
}

bool RenameDirectory::holdsEntry(const std::string& name) const {
    if (fd_ < 0 || !isPlainFileName(name)) return false;
    struct stat st {};
    return calls_.stat(fd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

namespace {

// The kernel's own file systems a user keeps files on, each of which takes RENAME_NOREPLACE.
bool takesNoReplace(unsigned long type) {
    constexpr unsigned long exfatMagic = 0x2011BAB0, ntfs3Magic = 0x7366746e;
    constexpr std::array<unsigned long, 9> local = {
        EXT4_SUPER_MAGIC,  BTRFS_SUPER_MAGIC, XFS_SUPER_MAGIC, TMPFS_MAGIC,     OVERLAYFS_SUPER_MAGIC,
        MSDOS_SUPER_MAGIC, exfatMagic,        ntfs3Magic,      F2FS_SUPER_MAGIC};
    return std::find(local.begin(), local.end(), type) != local.end();
}

bool emptyFile(const struct stat& st) {
    return S_ISREG(st.st_mode) && st.st_size == 0;
}

} // namespace

bool RenameDirectory::mayHoldReservations() const {
    if (mayReserve_ < 0) {
        struct statfs volume {};
        mayReserve_ = fd_ < 0 || calls_.statVolume(fd_, &volume) != 0 ||
                      !takesNoReplace(static_cast<unsigned long>(volume.f_type));
    }
    return mayReserve_ != 0;
}

bool RenameDirectory::holdsEmptyFile(const std::string& name) const {
    if (fd_ < 0 || !isPlainFileName(name)) return false;
    struct stat st {};
    return calls_.stat(fd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && emptyFile(st);
}

bool RenameDirectory::holdsReservation(const std::string& name) const {
    if (fd_ < 0 || !isPlainFileName(name)) return false;
    struct stat st {};
    return calls_.stat(fd_, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && emptyFile(st) &&
           st.st_mtim.tv_sec == ReservationTime && st.st_mtim.tv_nsec == 0;
}

// Between the last look and the unlink another process could put a file of its own there: the same
// moment that reserveThenRename leaves open, and nothing narrower exists without an atomic call.
bool RenameDirectory::removeReservation(const std::string& name) {
    if (fd_ < 0) {
        errno = openError_;
        return false;
    }
    if (!holdsReservation(name)) {
        errno = EEXIST;
        return false;
    }
    return calls_.unlink(fd_, name.c_str()) == 0;
}

} // namespace kd2
