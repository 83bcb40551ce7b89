// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "file_system/entries.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kd2 {

bool anyEntryAt(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

bool noEntryAt(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) != 0 && errno == ENOENT;
}

int directoryError(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return errno;
    return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
}

int searchError(const std::string& path) {
    // The effective user's permission, as the renames will be made with it.
    return ::faccessat(AT_FDCWD, path.c_str(), X_OK, AT_EACCESS) == 0 ? 0 : errno;
}

std::optional<std::uint64_t> fileSize(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return static_cast<std::uint64_t>(st.st_size);
}

std::optional<std::string> firstNonFolderOnTheWay(const std::string& path) {
    for (std::size_t i = 1; i <= path.size(); ++i) {
        if (i != path.size() && path[i] != '/') continue;
        std::string prefix = path.substr(0, i);
        struct stat st {};
        // Nothing there yet (or nothing to be seen): it can be made.
        if (::lstat(prefix.c_str(), &st) != 0) return std::nullopt;
        // A link counts as what it leads to: a folder, or nothing of use.
        if (S_ISLNK(st.st_mode) && ::stat(prefix.c_str(), &st) != 0) st.st_mode = 0;
        if (!S_ISDIR(st.st_mode)) return prefix;
    }
    return std::nullopt;
}

int directoryReadError(const std::string& path) {
    DIR* d = ::opendir(path.c_str());
    if (!d) return errno;
    ::closedir(d);
    return 0;
}

} // namespace kd2
