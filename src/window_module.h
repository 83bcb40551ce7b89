// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

// The window module: the file kodrava2 loads to open the main window, and its entry point, which
// runs the window and returns the tool's exit status when it closes. `directory` is the absolute
// folder the window starts in, or empty for the process's current directory.
namespace kd2 {
inline constexpr const char* WindowModuleFile = "libkodrava2-window.so";
inline constexpr const char* WindowEntryName = "kodrava2_run_window";
using WindowEntry = int(int argc, char** argv, const char* directory);
} // namespace kd2
