// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

// The least a plan must do, shared by the floor programs: one readdir pass keeping the regular,
// non-hidden files whose extension is `ext` with letter case ignored, sorted as the tool sorts.
#include "file_system/wildcard.h"

#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <string>
#include <strings.h>
#include <vector>

namespace kd2::bench {

inline std::vector<std::string> floorListing(const char* dir, const std::string& ext) {
    std::vector<std::string> names;
    DIR* d = ::opendir(dir);
    if (!d) {
        std::perror(dir);
        std::exit(2);
    }
    std::string suffix = "." + ext;
    while (const dirent* e = ::readdir(d)) {
        if (e->d_name[0] == '.' || e->d_type != DT_REG) continue;
        std::string_view name(e->d_name);
        if (name.size() < suffix.size() ||
            ::strcasecmp(name.data() + name.size() - suffix.size(), suffix.c_str()) != 0)
            continue;
        names.emplace_back(name);
    }
    ::closedir(d);
    // The tool's own sort, so the floor is never slower than the tool at sorting.
    sortIgnoringCase(names);
    return names;
}

} // namespace kd2::bench
