// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "file_system/whole_folder.h"

#include "file_system/entries.h"
#include "file_system/whole_file.h"
#include "messages/errors.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace kd2 {
namespace {

constexpr EnglishText CannotCreateFolder = english("Cannot create the folder");

std::string withoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// The parts of a path to a folder: where it stands, and the beginning of its staging folders' names
// there, which mkdtemp ends with six letters or digits.
struct Staging {
    std::string parent, prefix;
    explicit Staging(const std::string& path) {
        std::string folder = withoutTrailingSlashes(path);
        auto slash = folder.rfind('/');
        parent = slash == std::string::npos ? "." : slash == 0 ? "/" : folder.substr(0, slash);
        prefix = "." + folder.substr(slash + 1) + "-new-";
    }
    bool names(std::string_view name) const {
        if (!name.starts_with(prefix) || name.size() != prefix.size() + 6) return false;
        return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        });
    }
};

// A lock on a folder (flock on it) while the object lives. Not held where the system refuses it,
// as some network file systems do: a making then goes on unlocked, and a removal does not start.
class FolderLock {
  public:
    FolderLock(const std::string& folder, int operation)
        : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        while (fd_ >= 0 && !held_) {
            held_ = ::flock(fd_, operation) == 0;
            if (!held_ && errno != EINTR) break;
        }
    }
    ~FolderLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool held() const { return held_; }

  private:
    int fd_;
    bool held_ = false;
};

// The names in `parent` that `staging` names, as one reading finds them.
std::vector<std::string> stagingNames(const Staging& staging) {
    std::vector<std::string> names;
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(staging.parent.c_str()), &::closedir);
    if (!dir) return names;
    while (const dirent* e = ::readdir(dir.get()))
        if (staging.names(e->d_name)) names.emplace_back(e->d_name);
    return names;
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

void makeFolders(const std::string& path, unsigned mode) {
    for (std::size_t i = 1; i <= path.size(); ++i) {
        if (i != path.size() && path[i] != '/') continue;
        std::string prefix = path.substr(0, i);
        if (::mkdir(prefix.c_str(), i == path.size() ? mode : 0755) != 0 && errno != EEXIST)
            throw PlatformError(describeSystemError(CannotCreateFolder, prefix, errno));
    }
}

bool createWholeFolder(const std::string& path, std::span<const FolderFile> files) {
    const std::string folder = withoutTrailingSlashes(path);
    if (anyEntryAt(folder)) return false;
    const Staging names(folder);
    makeFolders(names.parent);
    // Held until the staging folder is gone, so that another start never takes it for a leftover.
    FolderLock making(names.parent, LOCK_SH);
    // Renamed into place only when whole, so that a process that made the folder meanwhile keeps its
    // own.
    std::string staging = names.parent + "/" + names.prefix + "XXXXXX";
    if (!::mkdtemp(staging.data()))
        throw PlatformError(describeSystemError(english("Cannot create a folder in"), names.parent, errno));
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

void removeStagingLeftovers(const std::string& folder) {
    const Staging staging(folder);
    // Most starts find none, and then take no lock.
    if (stagingNames(staging).empty()) return;
    FolderLock alone(staging.parent, LOCK_EX | LOCK_NB);
    if (!alone.held()) return;
    for (const std::string& name : stagingNames(staging)) {
        std::string path = staging.parent + "/" + name;
        std::error_code ignored;
        // A link is never followed: only a folder of that name is the tool's own.
        if (std::filesystem::symlink_status(path, ignored).type() == std::filesystem::file_type::directory)
            std::filesystem::remove_all(path, ignored);
    }
}

} // namespace kd2
