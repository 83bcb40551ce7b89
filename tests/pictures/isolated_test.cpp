// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "pictures/isolated.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <new>
#include <vector>

namespace kd2::test {
namespace {

// Passes lambdas to runIsolated and checks that a returned string comes back whole, while an empty
// optional, an exception, a fatal signal or an outsized allocation comes back as nullopt.
TEST(Isolated, GivesBackWhatTheChildProduced) {
    std::string big(3 << 20, 'x'); // more than a pipe holds at once
    EXPECT_EQ(runIsolated([&] { return std::optional<std::string>(big); }), big);
    // An empty string is still a result, distinct from the nullopt that stands for failure.
    EXPECT_EQ(runIsolated([] { return std::optional<std::string>(""); }), "");
}

TEST(Isolated, AChildThatFailsCrashesOrOverreachesGivesNothing) {
    EXPECT_EQ(runIsolated([] { return std::optional<std::string>(); }), std::nullopt);
    EXPECT_EQ(runIsolated([]() -> std::optional<std::string> { throw std::bad_alloc(); }), std::nullopt);
    EXPECT_EQ(runIsolated([]() -> std::optional<std::string> {
                  std::raise(SIGSEGV);
                  return "unreached";
              }),
              std::nullopt);
    EXPECT_EQ(runIsolated([]() -> std::optional<std::string> {
                  // 4 << 30 is 4 GiB, which overflows a 32-bit int, hence the size_t; filling with
                  // ones writes to the memory as well as reserving it.
                  std::vector<char> tooMuch(std::size_t(4) << 30, 1);
                  return std::string(1, tooMuch.back());
              }),
              std::nullopt);
}

} // namespace
} // namespace kd2::test
