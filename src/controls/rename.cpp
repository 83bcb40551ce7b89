/*
 * Renames entries of one directory, held open as a descriptor, and refuses when the new name is
 * taken. renameNoReplace starts with the strongest method and steps down through method_ when the
 * file system does not support one, so a batch pays for each unsupported method once.
 */
#include "controls/rename.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kd2 {

bool isPlainFileName(std::string_view name) {
    // The explicit length keeps the NUL in the searched set; without it the set would end after
    // the slash.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0\r\n", 4)) == std::string_view::npos;
}

RenameDirectory::RenameDirectory(const std::string& path)
    : fd_(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}

RenameDirectory::~RenameDirectory() {
    if (fd_ >= 0) ::close(fd_);
}

bool RenameDirectory::renameNoReplace(const std::string& from, const std::string& to) {
    if (fd_ < 0 || !isPlainFileName(from) || !isPlainFileName(to)) return false;
    // The method that worked last is tried first; a file system keeps refusing what it refused once.
    if (method_ == Method::NoReplaceFlag) {
        if (::renameat2(fd_, from.c_str(), fd_, to.c_str(), RENAME_NOREPLACE) == 0) return true;
        // Any other error, such as EEXIST, is the answer for this rename and must not lead to a
        // weaker method.
        if (errno != EINVAL && errno != ENOSYS) return false;
        method_ = Method::LinkThenUnlink;
    }
    if (method_ == Method::LinkThenUnlink) return linkThenUnlink(from.c_str(), to.c_str());
    return checkThenRename(from.c_str(), to.c_str());
}

// linkat fails with EEXIST on a taken name, so checking and claiming it are one step.
bool RenameDirectory::linkThenUnlink(const char* from, const char* to) {
    if (::linkat(fd_, from, fd_, to, 0) != 0) {
        if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS) return false;
        method_ = Method::CheckThenRename;
        return checkThenRename(from, to);
    }
    if (::unlinkat(fd_, from, 0) == 0) return true;
    // Keep exactly one name: take the new link back so nothing is left half-renamed.
    ::unlinkat(fd_, to, 0);
    return false;
}

bool RenameDirectory::checkThenRename(const char* from, const char* to) {
    struct stat st {};
    // Only ENOENT shows a free name; a dangling symbolic link counts as taken.
    if (::fstatat(fd_, to, &st, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT) return false;
    return ::renameat(fd_, from, fd_, to) == 0;
}

bool RenameDirectory::holdsRegularFile(const std::string& name) const {
    if (fd_ < 0 || !isPlainFileName(name)) return false;
    struct stat st {};
    return ::fstatat(fd_, name.c_str(), &st, 0) == 0 && S_ISREG(st.st_mode);
}

} // namespace kd2
