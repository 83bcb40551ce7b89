// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kd2 {

// What stands at a path, as the system says at the moment of asking.

// Any entry at all, a link to nothing included.
bool anyEntryAt(const std::string& path);
// Certainly nothing: the look finds no entry (ENOENT). A path that cannot be looked at (no search
// permission, a file on the way) is not called empty.
bool noEntryAt(const std::string& path);
// 0 when a directory, or a link to one, stands at `path`; otherwise why not: the look's errno, or
// ENOTDIR where the entry is of another kind.
int directoryError(const std::string& path);
inline bool isDirectory(const std::string& path) {
    return directoryError(path) == 0;
}
// 0 where this process may look names up in the directory `path` (its search permission, which a
// rename in it needs too); otherwise why not, as the system says.
int searchError(const std::string& path);
// 0 when `path` can be opened as a directory and read; otherwise why not, as an errno.
int directoryReadError(const std::string& path);
// The size of the file at `path` (a link followed); nothing when it cannot be looked at.
std::optional<std::uint64_t> fileSize(const std::string& path);
// The first of the folders that `path` names on its way down, itself included, where something else
// stands (a file, a link to nothing); nothing when each is a folder, or a link to one, until one that
// is not there yet. A link is told from a folder first, so that a folder made meanwhile under its
// name by another process is never taken for a link that leads nowhere.
std::optional<std::string> firstNonFolderOnTheWay(const std::string& path);

} // namespace kd2
