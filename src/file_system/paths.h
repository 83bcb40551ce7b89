// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <string>

namespace kd2 {

// `path` made absolute against `startDirectory` (the directory the tool was started in), with "."
// segments, repeated separators and trailing separators dropped. ".." is kept: behind a symbolic
// link it does not mean the lexical parent.
std::string absoluteFrom(const std::string& startDirectory, const std::string& path);
// The directory part of a path: "/" for a name in the root, "." for a bare name.
std::string parentOf(const std::string& path);
// The name part of a path: what follows its last "/".
std::string nameOf(const std::string& path);

} // namespace kd2
