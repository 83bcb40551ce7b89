/*
 * Reads and writes whole files through POSIX calls and reports failures as PlatformError with the
 * path and errno. Both writers share openForWrite and writeAll; the durable one then also flushes
 * the file and its directory entry to disk. Descriptors sit in an Fd, so a throw on the way still
 * closes them.
 */
#include "controls/whole_file.h"

#include "controls/errors.h"

#include <cerrno>
#include <fcntl.h>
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

void writeAll(int fd, std::string_view bytes, const std::string& path) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            throw PlatformError(describeSystemError("Cannot write", path, errno));
        }
        // write may take fewer bytes than offered: if 4 of 10 go out, the next round offers the
        // other 6.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

// "a.txt" gives ".", "/a.txt" gives "/" and "/x/a.txt" gives "/x".
std::string parentOf(const std::string& path) {
    auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// O_TRUNC empties an existing file here, before the first new byte is written.
int openForWrite(const std::string& path) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) throw PlatformError(describeSystemError("Cannot create", path, errno));
    return fd;
}

} // namespace

std::string readWholeFile(const std::string& path) {
    Fd f{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (f.fd < 0) throw PlatformError(describeSystemError("Cannot open", path, errno));
    struct stat st {};
    if (::fstat(f.fd, &st) != 0) throw PlatformError(describeSystemError("Cannot read", path, errno));
    // Opening a directory read-only succeeds, so it is turned away here.
    if (S_ISDIR(st.st_mode)) throw PlatformError(describeSystemError("Cannot read", path, EISDIR));
    std::string out;
    // The size is only a hint for the reservation; the loop reads until read returns 0, so a file
    // that reports size 0 or grows meanwhile still comes in whole.
    if (st.st_size > 0) out.reserve(static_cast<std::size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(f.fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw PlatformError(describeSystemError("Cannot read", path, errno));
        }
        if (n == 0) break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    return out;
}

void writeWholeFile(const std::string& path, std::string_view bytes) {
    Fd f{openForWrite(path)};
    writeAll(f.fd, bytes, path);
    int fd = f.fd;
    // Taken from the guard first, so its destructor cannot close the same number again; closing by
    // hand lets a write error reported only at close be thrown.
    f.fd = -1;
    if (::close(fd) != 0) throw PlatformError(describeSystemError("Cannot write", path, errno));
}

void writeWholeFileDurably(const std::string& path, std::string_view bytes) {
    Fd f{openForWrite(path)};
    writeAll(f.fd, bytes, path);
    if (::fsync(f.fd) != 0) throw PlatformError(describeSystemError("Cannot flush", path, errno));
    // Syncing the file does not necessarily store its name, so the directory holding the entry is
    // synced too.
    Fd dir{::open(parentOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    // Some file systems refuse fsync on a directory (EINVAL); the file's own data is on disk then.
    if (dir.fd >= 0 && ::fsync(dir.fd) != 0 && errno != EINVAL && errno != EROFS)
        throw PlatformError(describeSystemError("Cannot flush", parentOf(path), errno));
}

bool regularFileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace kd2
