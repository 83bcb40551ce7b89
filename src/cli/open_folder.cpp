// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "cli/open_folder.h"

#include "cli/command_line.h"
#include "cli/output.h"
#include "cli/start_up.h"
#include "file_system/directory.h"
#include "file_system/paths.h"

namespace kd2 {

bool namesAFolder(int argc, char** argv) {
    if (argc != 2) return false;
    std::string word = argv[1];
    return !word.empty() && word.front() != '-' && !isVerb(word);
}

std::optional<std::string> folderToOpen(const std::string& word) {
    try {
        std::string folder = absoluteFrom(absolutePath("."), word);
        if (auto refusal = directoryRefusal(folder)) {
            failUsage(*refusal);
            return std::nullopt;
        }
        return folder;
    } catch (const std::exception& e) {
        // No start directory to take a relative folder against.
        failUsage(e.what());
        return std::nullopt;
    }
}

} // namespace kd2
