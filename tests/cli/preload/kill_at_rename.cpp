// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Preloaded into the tool by the tests (LD_PRELOAD) to cut a run off at a chosen rename, as a power
// cut would: KODRAVA_KILL_BEFORE_RENAME=N kills the process with SIGKILL as its Nth renameat2 call
// starts, KODRAVA_KILL_AFTER_RENAME=N as that call returns, and KODRAVA_FAIL_RENAME=N makes the Nth
// call fail without renaming (N,M,… each of those calls), with the errno KODRAVA_FAIL_RENAME_ERRNO
// gives (EIO when unset). KODRAVA_FAIL_AFTER_RENAME=N makes the Nth call rename and then report that
// errno, as network and FUSE volumes can after the fact. KODRAVA_KILL_BEFORE_REPLACING_RENAME=N kills
// the process as its Nth renameat call starts: the plain rename that replaces its target, made onto a
// reservation where the volume has neither RENAME_NOREPLACE nor links. KODRAVA_KILL_BEFORE_STAMP=N
// kills it as its Nth futimens call starts: a reservation just made, not yet stamped. The renames
// and the stamps themselves are the system calls, made directly. Only the renames a run makes through
// its directory's descriptor count.
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

long setting(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::strtol(v, nullptr, 10) : 0;
}

// Whether `call` is one of the comma-separated numbers of the setting.
bool listed(const char* name, long call) {
    const char* v = std::getenv(name);
    while (v && *v) {
        char* end = nullptr;
        if (std::strtol(v, &end, 10) == call) return true;
        v = *end == ',' ? end + 1 : nullptr;
    }
    return false;
}

void killAt(const char* name, long call) {
    if (setting(name) == call) ::kill(::getpid(), SIGKILL);
}

int failure() {
    long error = setting("KODRAVA_FAIL_RENAME_ERRNO");
    errno = error ? static_cast<int>(error) : EIO;
    return -1;
}

} // namespace

// glibc declares renameat2 in <stdio.h>; it is defined here without that header so that the
// declaration's noexcept does not clash with this definition.
extern "C" int renameat2(int oldDir, const char* oldPath, int newDir, const char* newPath, unsigned flags) {
    // A whole file put in place by its path (the journal's entry, written before the first rename) is
    // no rename of the run, which renames through its directory's descriptor: it is not counted.
    if (oldDir == AT_FDCWD)
        return static_cast<int>(::syscall(SYS_renameat2, oldDir, oldPath, newDir, newPath, flags));
    static long calls = 0;
    ++calls;
    killAt("KODRAVA_KILL_BEFORE_RENAME", calls);
    if (listed("KODRAVA_FAIL_RENAME", calls)) return failure();
    long result = ::syscall(SYS_renameat2, oldDir, oldPath, newDir, newPath, flags);
    int saved = errno;
    killAt("KODRAVA_KILL_AFTER_RENAME", calls);
    if (result == 0 && listed("KODRAVA_FAIL_AFTER_RENAME", calls)) return failure();
    errno = saved;
    return static_cast<int>(result);
}

// The same for renameat, which the rename onto a reservation calls.
extern "C" int renameat(int oldDir, const char* oldPath, int newDir, const char* newPath) {
    static long calls = 0;
    ++calls;
    killAt("KODRAVA_KILL_BEFORE_REPLACING_RENAME", calls);
    return static_cast<int>(::syscall(SYS_renameat2, oldDir, oldPath, newDir, newPath, 0));
}

// The stamp given to a reservation the moment it is made.
extern "C" int futimens(int fd, const struct timespec times[2]) {
    static long calls = 0;
    ++calls;
    killAt("KODRAVA_KILL_BEFORE_STAMP", calls);
    return static_cast<int>(::syscall(SYS_utimensat, fd, nullptr, times, 0));
}
