// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <string>

namespace kd2 {

// The folder of the running executable: PATH or argv[0] may name another copy of the tool. "." when
// the system cannot tell.
std::string executableFolder();

// Where a file of the program's own lies: beside the executable in the build tree, else in `below`
// (such as "/lib/kodrava2") beside the bin/ of an installation; that installed place where neither
// holds it.
std::string programFile(const std::string& name, const char* below);

} // namespace kd2
