// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "file_system/whole_folder.h"

#include "file_system/entries.h"
#include "file_system/whole_file.h"
#include "messages/errors.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

namespace kd2 {
namespace {

constexpr EnglishText CannotCreateFolder = english("Cannot create the folder");

void makeFolders(const std::string& path) {
    for (std::size_t i = 1; i <= path.size(); ++i) {
        if (i != path.size() && path[i] != '/') continue;
        std::string prefix = path.substr(0, i);
        if (::mkdir(prefix.c_str(), 0755) != 0 && errno != EEXIST)
            throw PlatformError(describeSystemError(CannotCreateFolder, prefix, errno));
    }
}

std::string withoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// Fills the staging folder and renames it to `folder`; false where an entry of that name came first.
bool fillAndPutInPlace(const std::string& staging, const std::string& folder,
                       std::span<const FolderFile> files) {
    for (const FolderFile& file : files)
        writeWholeFile(staging + "/" + file.name, file.bytes);
    if (::chmod(staging.c_str(), 0755) != 0)
        throw PlatformError(describeSystemError(CannotCreateFolder, staging, errno));
    if (::rename(staging.c_str(), folder.c_str()) == 0) return true;
    if (errno != EEXIST && errno != ENOTEMPTY && errno != ENOTDIR)
        throw PlatformError(describeSystemError(CannotCreateFolder, folder, errno));
    return false;
}

} // namespace

bool createWholeFolder(const std::string& path, std::span<const FolderFile> files) {
    const std::string folder = withoutTrailingSlashes(path);
    if (anyEntryAt(folder)) return false;
    auto slash = folder.rfind('/');
    std::string parent = slash == std::string::npos ? "." : slash == 0 ? "/" : folder.substr(0, slash);
    makeFolders(parent);
    // Renamed into place only when whole, so that a process that made the folder meanwhile keeps its
    // own.
    std::string staging = parent + "/." + folder.substr(slash + 1) + "-new-XXXXXX";
    if (!::mkdtemp(staging.data()))
        throw PlatformError(describeSystemError(english("Cannot create a folder in"), parent, errno));
    std::error_code ignored;
    bool made = false;
    try {
        made = fillAndPutInPlace(staging, folder, files);
    } catch (...) {
        std::filesystem::remove_all(staging, ignored);
        throw;
    }
    if (!made) std::filesystem::remove_all(staging, ignored);
    return made;
}

} // namespace kd2
