// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <sys/stat.h>
#include <sys/vfs.h>

namespace kd2 {

// The system calls a rename makes inside one open directory, each returning what the system call
// returns and setting errno as it does. Tests put a file system of their own behind it: one that
// refuses what some file systems refuse, or that lets another process act between two calls.
class FileSystemCalls {
  public:
    virtual ~FileSystemCalls() = default;
    // renameat2 with RENAME_NOREPLACE.
    virtual int renameNoReplace(int dirFd, const char* from, const char* to);
    virtual int link(int dirFd, const char* from, const char* to);
    virtual int unlink(int dirFd, const char* name);
    // Creates an empty file that did not exist (O_CREAT | O_EXCL); returns its descriptor.
    virtual int createExclusive(int dirFd, const char* name);
    // renameat: replaces an existing target.
    virtual int rename(int dirFd, const char* from, const char* to);
    virtual int stat(int dirFd, const char* name, struct stat* st, int flags);
    // futimens: sets an open file's access and modification times.
    virtual int setTimes(int fd, const struct timespec times[2]);
    // fstatfs: what file system holds the open directory.
    virtual int statVolume(int dirFd, struct statfs* volume);
};

// The real system calls.
FileSystemCalls& systemCalls();

} // namespace kd2
