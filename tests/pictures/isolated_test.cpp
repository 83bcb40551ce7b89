// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "pictures/isolated.h"

#include <gtest/gtest.h>

#include <string>

namespace kd2::test {
namespace {

std::optional<std::string> shell(const std::string& script, double seconds = 10) {
    return runIsolated({"/bin/sh", "-c", script}, seconds);
}

TEST(Isolated, GivesBackWhatTheProgramWrote) {
    // More than a pipe holds at once.
    EXPECT_EQ(shell("head -c 3145728 /dev/zero | tr '\\0' x"), std::string(3 << 20, 'x'));
    EXPECT_EQ(shell("true"), "");
    EXPECT_EQ(shell("echo on stderr >&2; printf out"), "out");
}

TEST(Isolated, AProgramThatFailsCrashesOrOverreachesGivesNothing) {
    EXPECT_EQ(shell("printf partial; exit 1"), std::nullopt);
    EXPECT_EQ(shell("kill -SEGV $$"), std::nullopt);
    EXPECT_EQ(runIsolated({"/nonexistent/program"}, 10), std::nullopt);
    EXPECT_EQ(runIsolated({}, 10), std::nullopt);
    // More memory than the allowance, more output than the largest picture, more time than given.
    EXPECT_EQ(runIsolated({"/usr/bin/python3", "-c", "b = bytearray(4 << 30)"}, 10), std::nullopt);
    EXPECT_EQ(shell("head -c 300000000 /dev/zero"), std::nullopt);
    EXPECT_EQ(shell("sleep 5; printf late", 0.3), std::nullopt);
}

// The program may start threads of its own, as Qt does to draw a large picture; each thread that
// allocates while the others still live must not cost the allowance an arena of its own, or the
// program fails by the number of its threads and not by the memory it needs.
TEST(Isolated, ThreadsOfTheProgramShareTheMemoryAllowance) {
    const char* script = "import threading\n"
                         "ready = threading.Barrier(24)\n"
                         "def hold():\n"
                         "    block = bytearray(100000)\n"
                         "    ready.wait()\n"
                         "threads = [threading.Thread(target=hold) for _ in range(24)]\n"
                         "[t.start() for t in threads]\n"
                         "[t.join() for t in threads]\n"
                         "print(len(threads), end='')\n";
    EXPECT_EQ(runIsolated({"/usr/bin/python3", "-c", script}, 10), "24");
}

} // namespace
} // namespace kd2::test
