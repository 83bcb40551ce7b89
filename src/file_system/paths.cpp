// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "file_system/paths.h"


namespace kd2 {

// Walks the joined path segment by segment and puts each kept one back behind a single slash:
// "b//./c/" from "/a" is joined as "/a/b//./c/" and comes out as "/a/b/c". An empty path gives the
// start directory itself.
std::string absoluteFrom(const std::string& startDirectory, const std::string& path) {
    std::string joined = !path.empty() && path[0] == '/' ? path : startDirectory + "/" + path;
    std::string out;
    std::size_t at = 0;
    while (at < joined.size()) {
        std::size_t end = joined.find('/', at);
        if (end == std::string::npos) end = joined.size();
        std::string segment = joined.substr(at, end - at);
        if (!segment.empty() && segment != ".") out += "/" + segment;
        at = end + 1;
    }
    // Nothing is kept of "/" or "/./", which mean the root.
    return out.empty() ? "/" : out;
}

std::string parentOf(const std::string& path) {
    auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0: the whole path is the name.
    return path.substr(path.rfind('/') + 1);
}

} // namespace kd2
