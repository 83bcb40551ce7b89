// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "cli/catalogue_entries.h"

#include <fstream>

namespace kd2::test {

std::vector<std::pair<std::string, std::string>> catalogueEntries(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::pair<std::string, std::string>> out;
    // text points into the last pair of out, so each msgid sets it anew after emplace_back, which
    // may move the pairs.
    std::string line, *text = nullptr;
    while (std::getline(in, line)) {
        if (line.starts_with("msgid ")) {
            out.emplace_back();
            text = &out.back().first;
        } else if (line.starts_with("msgstr ")) {
            text = &out.back().second;
        } else if (!line.starts_with("\"")) {
            text = nullptr;
            continue;
        }
        auto open = line.find('"'), close = line.rfind('"');
        // Searching from both ends keeps escaped quotes inside the text. An empty "" adds nothing,
        // and a line without two quotes is skipped.
        if (text && close > open) *text += line.substr(open + 1, close - open - 1);
    }
    return out;
}

} // namespace kd2::test
