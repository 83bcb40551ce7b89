// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "file_system/program_files.h"

#include "file_system/entries.h"
#include "file_system/paths.h"

#include <climits>
#include <unistd.h>

namespace kd2 {

std::string executableFolder() {
    char path[PATH_MAX];
    // readlink ends its text with no NUL, so the string is built from the length it returns.
    ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    return length <= 0 ? "." : parentOf(std::string(path, static_cast<std::size_t>(length)));
}

std::string programFile(const std::string& name, const char* below) {
    std::string folder = executableFolder();
    std::string beside = folder + "/" + name;
    if (anyEntryAt(beside)) return beside;
    // An executable in /usr/bin with `below` "/lib/kodrava2" gives /usr/lib/kodrava2/name; `below`
    // brings its own leading slash.
    return parentOf(folder) + below + "/" + name;
}

} // namespace kd2
