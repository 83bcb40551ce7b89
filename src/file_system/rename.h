// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "file_system/file_system_calls.h"

#include <string>
#include <string_view>

namespace kd2 {

// A name that stays inside its directory and on one line of a register file: not empty, not "." or
// "..", no "/", no NUL, no CR and no LF.
bool isPlainFileName(std::string_view name);

// The modification time of a reservation (see RenameDirectory::renameNoReplace), in seconds since
// the epoch: 9 September 2001, 01:46:40 UTC. An even second, which the two-second clock of FAT keeps
// exactly as exFAT's does, and a moment no clock gives a file made today.
inline constexpr long ReservationTime = 1'000'000'000;

// An open directory in which names are renamed without ever replacing an existing entry.
class RenameDirectory {
  public:
    // A directory that cannot be opened makes every rename fail. `calls` must outlive the object.
    explicit RenameDirectory(const std::string& path, FileSystemCalls& calls = systemCalls());
    ~RenameDirectory();
    RenameDirectory(const RenameDirectory&) = delete;
    RenameDirectory& operator=(const RenameDirectory&) = delete;

    // True when `from` now bears the name `to`. Never replaces an entry named `to`: renameat2 with
    // RENAME_NOREPLACE; where the file system refuses that flag, link then unlink; where it refuses
    // links too and the volume is one that may hold reservations (mayHoldReservations), `to` is
    // first reserved by creating it exclusively, stamped with ReservationTime, and then renamed over:
    // a process killed in between leaves a reservation that resuming knows for the tool's own
    // (holdsReservation) beside the file's old name. Names that are not plain file names are refused
    // without a system call. On false, errno tells why: EINVAL for a name refused, the open's errno
    // for a directory that could not be opened, the link's where no reservation may be made.
    bool renameNoReplace(const std::string& from, const std::string& to);
    // The directory could be opened: a rename can reach the volume.
    bool opened() const { return fd_ >= 0; }
    // A regular file (or a link to one) stands under `name`.
    bool holdsRegularFile(const std::string& name) const;
    // Any entry stands under `name`; a link is not followed.
    bool holdsEntry(const std::string& name) const;

    // Whether renameNoReplace may ever reserve a name on this directory's volume: false on the
    // kernel's local file systems, every one of which takes RENAME_NOREPLACE (since Linux 4.9), so
    // that nothing there can be a reservation; true elsewhere (FUSE volumes such as exfat-fuse and
    // fusefat, network file systems) and where the volume cannot be asked. One fstatfs, made once.
    bool mayHoldReservations() const;
    // An empty regular file stands under `name`; a link is not followed.
    bool holdsEmptyFile(const std::string& name) const;
    // A reservation left under `name` by a rename cut off between reserving that name and renaming
    // onto it: an empty regular file bearing the modification time ReservationTime, which the
    // reservation is given the moment it is made. Anyone's own empty file has a time of its own.
    bool holdsReservation(const std::string& name) const;
    // Removes the reservation under `name`, looked at once more just before. False when it cannot be
    // removed, with errno EEXIST when `name` holds no reservation.
    bool removeReservation(const std::string& name);

  private:
    bool linkThenUnlink(const char* from, const char* to);
    bool reserveThenRename(const char* from, const char* to);

    // The method that worked last; a file system keeps refusing what it refused once.
    enum class Method { NoReplaceFlag, LinkThenUnlink, ReserveThenRename };
    FileSystemCalls& calls_;
    int fd_;
    int openError_ = 0;
    Method method_ = Method::NoReplaceFlag;
    mutable int mayReserve_ = -1; // unknown until asked
};

} // namespace kd2
