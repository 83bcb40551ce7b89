// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "cli/tool.h"

#include "controls/line_list.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>

// Runs the built tool as a child process in a chosen directory and environment, and gathers its
// exit status, ending signal, stdout and stderr. runTool takes the program from toolPath and
// passes it to runToolAt, which builds the arguments and environment, spawns, waits and reads back
// the captured output. The fixture's SetUp goes the same way to install the support files before a
// test body runs. The inherited environment is only read here, so one start's settings do not
// reach the next.
extern char** environ;

namespace kd2::test {

std::string toolPath() {
    const char* bin = std::getenv("KODRAVA_BIN");
    if (!bin || !*bin) throw std::runtime_error("KODRAVA_BIN is not set");
    return bin;
}

namespace {

// Compares up to and including the "=", so "LANG=C" does not match "LANGUAGE=sk". `other` must
// contain "=": without one, find gives npos, npos + 1 wraps to 0, and comparing no characters
// matches every entry.
bool namesTheSame(const char* entry, const std::string& other) {
    return std::strncmp(entry, other.c_str(), other.find('=') + 1) == 0;
}

// The test's own environment with KODRAVA_HOME replaced, so the tool never sees the user's files,
// the messages in English whatever the tester's language, and `extra` ("NAME=value") replacing what
// it names.
std::vector<std::string> environmentWith(const std::string& home, const std::vector<std::string>& extra) {
    std::vector<std::string> replaced = extra;
    // A default is added only where `extra` does not name the variable: with "LANG=C" in `extra`,
    // "LANG=C.UTF-8" is left out, so the child gets no second LANG.
    for (std::string fixed : {"KODRAVA_HOME=" + home, std::string("LANG=C.UTF-8"), std::string("LC_ALL="),
                              std::string("LC_MESSAGES="), std::string("LANGUAGE=")})
        if (std::none_of(extra.begin(), extra.end(),
                         [&](const auto& e) { return namesTheSame(e.c_str(), fixed); }))
            replaced.push_back(fixed);
    auto isReplaced = [&](const char* entry) {
        return std::any_of(replaced.begin(), replaced.end(),
                           [&](const auto& r) { return namesTheSame(entry, r); });
    };
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (!isReplaced(*e)) env.emplace_back(*e);
    env.insert(env.end(), replaced.begin(), replaced.end());
    return env;
}

// The result points into `texts`, which must outlive it and stay unchanged until the spawn. The
// closing null is how posix_spawn finds the end of the list.
std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> out;
    for (auto& t : texts)
        out.push_back(t.data());
    out.push_back(nullptr);
    return out;
}

} // namespace

Listing listingOf(const std::string& dir) {
    Listing out;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        out[e.path().filename().string()] = e.is_regular_file() ? readFile(e.path().string()) : std::string();
    return out;
}

std::string joinedLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines)
        out += l + "\n";
    return out;
}

nlohmann::json ToolResult::json() const {
    return nlohmann::json::parse(out);
}

ToolResult runTool(const std::vector<std::string>& args, const std::string& home, const std::string& cwd,
                   const std::vector<std::string>& extraEnvironment) {
    return runToolAt(toolPath(), args, home, cwd, extraEnvironment);
}

ToolResult runToolAt(const std::string& program, const std::vector<std::string>& args,
                     const std::string& home, const std::string& cwd,
                     const std::vector<std::string>& extraEnvironment) {
    TempDir capture;
    std::string outPath = capture.file("stdout"), errPath = capture.file("stderr");
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> env = environmentWith(home, extraEnvironment);
    auto argvp = pointers(argv), envp = pointers(env);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child carries out these actions in the order added, so a relative path opened below, or
    // a relative program, is resolved from `cwd`.
    posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, argvp[0], &actions, nullptr, argvp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number, so the message uses that value and not errno.
    if (spawned != 0) throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(spawned));

    int wstatus = 0;
    // A signal handled by the test process can interrupt the wait; only EINTR is retried.
    while (::waitpid(pid, &wstatus, 0) < 0)
        if (errno != EINTR) throw std::runtime_error("waitpid failed");
    ToolResult r;
    // An exit with 2 gives status 2 and signal 0; an end by SIGABRT gives status -1 and signal 6.
    r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    r.signal = WIFSIGNALED(wstatus) ? WTERMSIG(wstatus) : 0;
    r.out = readFile(outPath);
    r.err = readFile(errPath);
    return r;
}

void CliTest::SetUp() {
    ToolResult r = tool({"install-support-files"});
    // A fatal failure in SetUp makes GoogleTest skip the test body.
    ASSERT_EQ(r.status, 0) << r.err;
}

void CliTest::setSettingsLine(int line, const std::string& text) const {
    LineList settings;
    settings.load(home.file("kd2.sys"));
    settings.put(line, text);
    settings.save(home.file("kd2.sys"));
}

} // namespace kd2::test
