// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "pictures/isolated.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace kd2 {
namespace {

// A metafile that needs more than this to draw is not one a user is waiting for.
constexpr rlim_t ChildMemory = rlim_t(1) << 30;
// The largest picture drawn in the child, 8192 x 8192 at four bytes a pixel, with its size.
constexpr std::size_t MaxOutput = (std::size_t(256) << 20) + 64;

// The child's environment: the parent's, and one malloc arena. Qt draws a large picture with
// threads of its own; glibc would give each of them an arena of 64 MB of address space when they
// contend, and the allowance counts address space, so a picture would be refused by how busy the
// machine is.
std::vector<std::string> childEnvironment() {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "MALLOC_ARENA_MAX=", 17) != 0) env.emplace_back(*e);
    env.emplace_back("MALLOC_ARENA_MAX=1");
    return env;
}

std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (std::string& s : strings)
        out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

// Between fork and exec only calls that are safe in the child of a process with threads.
[[noreturn]] void childMain(int fd, char* const* argv, char* const* envp, double seconds) {
    ::dup2(fd, 1);
    int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere >= 0) ::dup2(nowhere, 2);
    rlimit memory{ChildMemory, ChildMemory};
    ::setrlimit(RLIMIT_AS, &memory);
    // The alarm's signal ends the child, whatever the parent made of it.
    ::signal(SIGALRM, SIG_DFL);
    long micro = long(seconds * 1e6);
    itimerval timer{{0, 0}, {micro / 1000000, micro % 1000000}};
    ::setitimer(ITIMER_REAL, &timer, nullptr);
    ::execve(argv[0], argv, envp);
    ::_exit(127);
}

std::optional<std::string> readAll(int fd, pid_t child) {
    std::string output;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return output;
        if (output.size() + std::size_t(n) > MaxOutput) {
            ::kill(child, SIGKILL);
            return std::nullopt;
        }
        output.append(buffer, std::size_t(n));
    }
}

} // namespace

std::optional<std::string> runIsolated(const std::vector<std::string>& argv, double seconds) {
    if (argv.empty()) return std::nullopt;
    std::vector<std::string> arguments = argv, env = childEnvironment();
    std::vector<char*> argp = pointers(arguments), envp = pointers(env);
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
    pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return std::nullopt;
    }
    if (pid == 0) childMain(fds[1], argp.data(), envp.data(), seconds);
    ::close(fds[1]);
    std::optional<std::string> output = readAll(fds[0], pid);
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!output || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return output;
}

} // namespace kd2
