// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "pictures/isolated.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kd2 {
namespace {

// A metafile that needs more than this to draw is not one a user is waiting for.
constexpr rlim_t ChildMemory = rlim_t(1) << 30;
// The largest picture drawn in the child, 8192 x 8192 at four bytes a pixel, with its size.
constexpr std::size_t MaxOutput = (std::size_t(256) << 20) + 64;

bool writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += std::size_t(n);
    }
    return true;
}

[[noreturn]] void childMain(int fd, const std::function<std::optional<std::string>()>& work, double seconds) {
    rlimit memory{ChildMemory, ChildMemory};
    ::setrlimit(RLIMIT_AS, &memory);
    // The alarm's signal ends the child, whatever the parent made of it.
    ::signal(SIGALRM, SIG_DFL);
    long micro = long(seconds * 1e6);
    itimerval timer{{0, 0}, {micro / 1000000, micro % 1000000}};
    ::setitimer(ITIMER_REAL, &timer, nullptr);
    std::optional<std::string> result;
    try {
        result = work();
    } catch (...) {
    }
    bool ok = result && writeAll(fd, *result);
    ::_exit(ok ? 0 : 1);
}

} // namespace

std::optional<std::string> runIsolated(const std::function<std::optional<std::string>()>& work,
                                       double seconds) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
    pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return std::nullopt;
    }
    if (pid == 0) {
        ::close(fds[0]);
        childMain(fds[1], work, seconds);
    }
    ::close(fds[1]);
    std::string output;
    char buffer[65536];
    bool tooLarge = false;
    for (;;) {
        ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        if (output.size() + std::size_t(n) > MaxOutput) {
            tooLarge = true;
            ::kill(pid, SIGKILL);
            break;
        }
        output.append(buffer, std::size_t(n));
    }
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (tooLarge || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return output;
}

} // namespace kd2
