// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "file_system/whole_file.h"

#include "file_system/paths.h"
#include "messages/errors.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace kd2 {
namespace {

// Closes the descriptor when it leaves scope.
struct Fd {
    int fd;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

constexpr EnglishText CannotOpen = english("Cannot open");
constexpr EnglishText CannotRead = english("Cannot read");
constexpr EnglishText CannotWrite = english("Cannot write");
constexpr EnglishText CannotCreate = english("Cannot create");
constexpr EnglishText CannotFlush = english("Cannot flush");

[[noreturn]] void fail(EnglishText what, const std::string& path, int err) {
    throw PlatformError(describeSystemError(what, path, err));
}

[[noreturn]] void notRegular(EnglishText what, const std::string& path) {
    throw PlatformError(what, path + ": " + tr("not a regular file"));
}

[[noreturn]] void tooLong(const std::string& path, std::size_t maxBytes) {
    throw PlatformError(CannotRead, path + ": " + tr("longer than {0} bytes", maxBytes));
}

void writeAll(int fd, std::string_view bytes, const std::string& path) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(CannotWrite, path, errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

// The file a write replaces: a link is followed, so that a settings file kept elsewhere and linked
// in stays where it is.
std::string replacedFile(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

// A new file beside `path`, hidden, created exclusively with the mode a new file of ours gets.
int createTemporary(const std::string& path, std::string& name) {
    auto slash = path.rfind('/');
    std::string stem =
        slash == std::string::npos ? "." + path : path.substr(0, slash + 1) + "." + path.substr(slash + 1);
    static std::atomic<unsigned> serial{0};
    for (unsigned attempt = 0;; ++attempt) {
        name = stem + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(serial++);
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST || attempt == 100) {
            if (fd < 0) fail(CannotCreate, path, errno);
            return fd;
        }
    }
}

void flushDirectory(const std::string& directory) {
    Fd dir{::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    // Some file systems refuse fsync on a directory (EINVAL); the file's own data is on disk then.
    if (dir.fd >= 0 && ::fsync(dir.fd) != 0 && errno != EINVAL && errno != EROFS)
        fail(CannotFlush, directory, errno);
}

// `bytes` in a new temporary file beside `target`, flushed and closed, then `putInPlace(temporary)`;
// the temporary is removed when anything fails. `mode`: the file's mode, when not a new file's.
template <class PutInPlace>
void writeBeside(const std::string& target, const std::string& path, std::string_view bytes,
                 std::optional<mode_t> mode, PutInPlace putInPlace) {
    std::string temporary;
    Fd f{createTemporary(target, temporary)};
    try {
        // The mode first, so that the bytes of a private file are never readable under a wider one.
        if (mode && ::fchmod(f.fd, *mode) != 0) fail(CannotWrite, path, errno);
        writeAll(f.fd, bytes, path);
        if (::fsync(f.fd) != 0) fail(CannotFlush, path, errno);
        int fd = f.fd;
        f.fd = -1;
        if (::close(fd) != 0) fail(CannotWrite, path, errno);
        putInPlace(temporary);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
}

} // namespace

std::string readWholeFile(const std::string& path, std::size_t maxBytes) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
    Fd f{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (f.fd < 0) fail(CannotOpen, path, errno);
    struct stat st {};
    if (::fstat(f.fd, &st) != 0) fail(CannotRead, path, errno);
    if (!S_ISREG(st.st_mode)) notRegular(CannotRead, path);
    ::fcntl(f.fd, F_SETFL, ::fcntl(f.fd, F_GETFL) & ~O_NONBLOCK);
    auto size = static_cast<std::size_t>(st.st_size);
    if (size > maxBytes) tooLong(path, maxBytes);
    std::string out;
    out.reserve(size);
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(f.fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            fail(CannotRead, path, errno);
        }
        if (n == 0) break;
        // The file may grow while it is read.
        if (out.size() + static_cast<std::size_t>(n) > maxBytes) tooLong(path, maxBytes);
        out.append(buf, static_cast<std::size_t>(n));
    }
    return out;
}

void writeWholeFile(const std::string& path, std::string_view bytes) {
    const std::string target = replacedFile(path);
    struct stat old {};
    bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode)) notRegular(CannotWrite, path);
    // Renaming over a file needs no write permission on it; a file its owner made read-only is
    // refused, as writing into it would be.
    if (exists && ::access(target.c_str(), W_OK) != 0) fail(CannotWrite, path, errno);
    writeBeside(target, path, bytes, exists ? std::optional<mode_t>(old.st_mode & 07777) : std::nullopt,
                [&](const std::string& temporary) {
                    if (::rename(temporary.c_str(), target.c_str()) != 0) fail(CannotWrite, path, errno);
                });
    flushDirectory(parentOf(target));
}

bool createWholeFile(const std::string& path, std::string_view bytes) {
    bool created = false;
    writeBeside(path, path, bytes, std::nullopt, [&](const std::string& temporary) {
        if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) {
            created = true;
            return;
        }
        int err = errno;
        // Where the file system lacks the flag, a link, which never replaces an entry either.
        if (err == EINVAL || err == ENOSYS) {
            created = ::link(temporary.c_str(), path.c_str()) == 0;
            err = errno;
        }
        if (!created && err != EEXIST) fail(CannotCreate, path, err);
        ::unlink(temporary.c_str());
    });
    if (created) flushDirectory(parentOf(path));
    return created;
}

bool removeFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

bool regularFileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace kd2
