// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "file_system/case_probe.h"

#include "file_system/letter_case.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kd2 {
namespace {

bool hasCasefoldAttribute(const std::string& directory) {
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool folds = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_CASEFOLD_FL) != 0;
    ::close(fd);
    return folds;
}

} // namespace

LetterCase probeLetterCase(const std::string& directory, const DirectorySnapshot& entries) {
    for (std::size_t i = 0, n = entries.entryCount(); i < n; ++i) {
        std::string_view name = entries.entryName(i);
        std::string other = caseTurned(name);
        if (other == name) continue;
        if (entries.contains(other)) return LetterCase::Significant;
        struct stat st {};
        bool found = ::fstatat(AT_FDCWD, joinPath(directory, other).c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
        return found ? LetterCase::Ignored : LetterCase::Significant;
    }
    return hasCasefoldAttribute(directory) ? LetterCase::Ignored : LetterCase::Significant;
}

} // namespace kd2
