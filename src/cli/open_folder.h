// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <optional>
#include <string>

namespace kd2 {

// `kodrava2 DIR`: a folder given as the only word, as file managers and desktop menus start a tool
// on the folder the user is in. Any word that is neither a verb nor an option counts, so that a
// folder that is missing is refused as a folder rather than as a word the command line does not know.
bool namesAFolder(int argc, char** argv);
// The folder to open the window in, absolute against the directory the tool was started in; or, when
// it cannot be read, nothing, having printed the command line's refusal of it as `plan DIR` words it.
std::optional<std::string> folderToOpen(const std::string& word);

} // namespace kd2
