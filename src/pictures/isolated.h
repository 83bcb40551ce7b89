// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kd2 {

// Runs the program `argv[0]` with the arguments `argv` in a process of its own, with a memory
// allowance, and gives the text it wrote on stdout, or nothing when it failed, could not start,
// crashed, ran out of its allowance, wrote more than a picture or took longer than `seconds`. For
// readers of untrusted files: a fault in them must not take the window down with it, nor keep it
// waiting. Its stderr goes nowhere.
std::optional<std::string> runIsolated(const std::vector<std::string>& argv, double seconds);

} // namespace kd2
