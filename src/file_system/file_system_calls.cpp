// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "file_system/file_system_calls.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace kd2 {

// Forwards each call straight to the system; relative names resolve against the open directory, so
// they stay in that folder even if its path is renamed meanwhile.
int FileSystemCalls::renameNoReplace(int dirFd, const char* from, const char* to) {
    return ::renameat2(dirFd, from, dirFd, to, RENAME_NOREPLACE);
}

int FileSystemCalls::link(int dirFd, const char* from, const char* to) {
    // With flags 0 a symbolic link is itself linked, not its target.
    return ::linkat(dirFd, from, dirFd, to, 0);
}

int FileSystemCalls::unlink(int dirFd, const char* name) {
    // Without AT_REMOVEDIR a directory is refused.
    return ::unlinkat(dirFd, name, 0);
}

int FileSystemCalls::createExclusive(int dirFd, const char* name) {
    // Any existing entry, even a dangling link, fails with EEXIST; the caller must close the
    // descriptor.
    return ::openat(dirFd, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

int FileSystemCalls::rename(int dirFd, const char* from, const char* to) {
    return ::renameat(dirFd, from, dirFd, to);
}

int FileSystemCalls::stat(int dirFd, const char* name, struct stat* st, int flags) {
    return ::fstatat(dirFd, name, st, flags);
}

int FileSystemCalls::setTimes(int fd, const struct timespec times[2]) {
    return ::futimens(fd, times);
}

int FileSystemCalls::statVolume(int dirFd, struct statfs* volume) {
    return ::fstatfs(dirFd, volume);
}

FileSystemCalls& systemCalls() {
    // Built on the first call and shared by all callers; the class holds no data.
    static FileSystemCalls calls;
    return calls;
}

} // namespace kd2
