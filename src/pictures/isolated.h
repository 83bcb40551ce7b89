// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <functional>
#include <optional>
#include <string>

namespace kd2 {

// Runs `work` in a child process and returns the text it produced, or nothing when it failed,
// crashed, ran out of its memory allowance or took longer than `seconds`. For readers of untrusted
// files: a fault in them must not take the window down with it, nor keep it waiting.
std::optional<std::string> runIsolated(const std::function<std::optional<std::string>()>& work,
                                       double seconds = 20);

} // namespace kd2
