// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "file_system/directory.h"

#include "messages/errors.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace kd2 {
namespace {

struct DirCloser {
    DIR* d;
    ~DirCloser() {
        if (d) ::closedir(d);
    }
};

[[noreturn]] void cannotRead(const std::string& directory, int err) {
    throw PlatformError(describeSystemError(english("Cannot read the directory"), directory, err));
}

} // namespace

// Regular files and links to them, not hidden, with a name that can stand on one register line, are
// listable; directories and links to them, not hidden, are folders. Only an entry whose kind the
// directory does not tell (links, unknown) is stat'ed.
DirectorySnapshot::Kind DirectorySnapshot::kindOf(int dirFd, const dirent* e) {
    if (e->d_name[0] == '.') return Kind::Other;
    unsigned char type = e->d_type;
    if (type == DT_LNK || type == DT_UNKNOWN) {
        struct stat st {};
        if (::fstatat(dirFd, e->d_name, &st, 0) != 0) return Kind::Other;
        type = S_ISREG(st.st_mode) ? DT_REG : S_ISDIR(st.st_mode) ? DT_DIR : DT_UNKNOWN;
    }
    if (type == DT_DIR) return Kind::Folder;
    if (type != DT_REG) return Kind::Other;
    // A line break in a name would split its register line and shift every pair after it; a single
    // blank is the register's end mark.
    if (std::strpbrk(e->d_name, "\r\n") || std::strcmp(e->d_name, " ") == 0) return Kind::Other;
    return Kind::Listable;
}

DirectorySnapshot DirectorySnapshot::read(const std::string& directory) {
    DirCloser dir{::opendir(directory.c_str())};
    if (!dir.d) cannotRead(directory, errno);
    DirectorySnapshot s;
    int fd = ::dirfd(dir.d);
    for (;;) {
        errno = 0;
        const dirent* e = ::readdir(dir.d);
        if (!e) {
            if (errno) cannotRead(directory, errno);
            break;
        }
        std::string_view name(e->d_name);
        if (name == "." || name == "..") continue;
        s.chars_.insert(s.chars_.end(), name.data(), name.data() + name.size() + 1);
        if (s.chars_.size() > UINT32_MAX) cannotRead(directory, EOVERFLOW);
        s.starts_.push_back(static_cast<std::uint32_t>(s.chars_.size()));
        s.kinds_.push_back(kindOf(fd, e));
    }
    // The blocks are complete: from here on the index may point into them.
    Names names{s.chars_.data(), s.starts_.data()};
    s.index_ = decltype(s.index_)(0, NameHash{names}, NameEq{names});
    // Room for every name at once: growing would hash every name again.
    s.index_.reserve(s.kinds_.size());
    for (std::uint32_t i = 0; i < s.kinds_.size(); ++i)
        s.index_.insert(i);
    return s;
}

std::vector<std::string> subdirectoryNames(const std::string& directory) {
    // A pass of its own, with no index of every name: the side windows' lists ask for folders alone.
    DirCloser dir{::opendir(directory.c_str())};
    std::vector<std::string> names;
    if (!dir.d) return names;
    int fd = ::dirfd(dir.d);
    while (const dirent* e = ::readdir(dir.d))
        if (DirectorySnapshot::kindOf(fd, e) == DirectorySnapshot::Kind::Folder)
            names.emplace_back(e->d_name);
    sortIgnoringCase(names);
    return names;
}

template <class Keep> std::vector<CaseKey> DirectorySnapshot::sortedEntries(const Keep& keep) const {
    std::vector<CaseKey> keys;
    keys.reserve(kinds_.size());
    for (std::size_t i = 0; i < kinds_.size(); ++i)
        if (keep(i)) keys.push_back(caseKey(name(i), i));
    sortCaseKeys(keys, [this](std::size_t i) { return name(i); });
    return keys;
}

std::vector<std::string> DirectorySnapshot::namesOf(const std::vector<CaseKey>& keys) const {
    std::vector<std::string> out;
    out.reserve(keys.size());
    for (const auto& k : keys)
        out.emplace_back(name(k.index));
    return out;
}

std::vector<std::string> DirectorySnapshot::folders() const {
    return namesOf(sortedEntries([this](std::size_t i) { return kinds_[i] == Kind::Folder; }));
}

void DirectorySnapshot::sortListable() {
    auto keys = sortedEntries([this](std::size_t i) { return kinds_[i] == Kind::Listable; });
    sorted_.emplace();
    sorted_->reserve(keys.size());
    for (const auto& k : keys)
        sorted_->push_back(static_cast<std::uint32_t>(k.index));
}

std::vector<std::string> DirectorySnapshot::listing(const Wildcard& mask) const {
    if (sorted_) {
        std::vector<std::string> out;
        for (std::uint32_t i : *sorted_)
            if (mask.matches(name(i))) out.emplace_back(name(i));
        return out;
    }
    // The strings are made once, already in order.
    return namesOf(
        sortedEntries([&](std::size_t i) { return kinds_[i] == Kind::Listable && mask.matches(name(i)); }));
}

std::string absolutePath(const std::string& path) {
    if (!path.empty() && path[0] == '/') return path;
    std::string cwd(4096, '\0');
    while (!::getcwd(cwd.data(), cwd.size())) {
        if (errno != ERANGE)
            throw PlatformError(
                describeSystemError(english("Cannot read the current directory"), ".", errno));
        cwd.resize(cwd.size() * 2);
    }
    cwd.resize(cwd.find('\0'));
    return path.empty() || path == "." ? cwd : joinPath(cwd, path);
}

std::string canonicalPath(const std::string& path) {
    std::string absolute = absolutePath(path);
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(absolute.c_str(), nullptr), &std::free);
    if (!resolved)
        throw PlatformError(describeSystemError(english("Cannot open the directory"), absolute, errno));
    return resolved.get();
}

std::string joinPath(const std::string& directory, const std::string& name) {
    if (!directory.empty() && directory.back() == '/') return directory + name;
    return directory + "/" + name;
}

DiskFigures diskFigures(const std::string& path) {
    struct statvfs v {};
    if (::statvfs(path.c_str(), &v) != 0) return {};
    return {static_cast<long long>(v.f_blocks) * static_cast<long long>(v.f_frsize),
            static_cast<long long>(v.f_bavail) * static_cast<long long>(v.f_frsize)};
}

} // namespace kd2
