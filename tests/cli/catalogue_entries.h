// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <string>
#include <utility>
#include <vector>

namespace kd2::test {

// The msgid/msgstr pairs of a .po file; quoted lines that follow one another are one text. The
// texts stay as the file escapes them.
std::vector<std::pair<std::string, std::string>> catalogueEntries(const std::string& path);

} // namespace kd2::test
