// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

namespace kd2::gui {

// Opens the main window in `directory` (empty or null: the process's current directory) and runs the
// event loop until it closes; the tool's exit status.
int runWindow(int argc, char** argv, const char* directory = nullptr);

} // namespace kd2::gui
