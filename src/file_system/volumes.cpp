// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "file_system/volumes.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/sysmacros.h>

namespace kd2 {
namespace {

// File systems the kernel and the desktop keep for themselves: nobody keeps files on them.
constexpr std::array<std::string_view, 26> pseudoTypes = {
    "autofs",  "binfmt_misc", "bpf",        "cgroup",      "cgroup2",    "configfs",  "debugfs",
    "devpts",  "devtmpfs",    "efivarfs",   "fuse.portal", "fusectl",    "hugetlbfs", "mqueue",
    "nsfs",    "proc",        "pstore",     "rpc_pipefs",  "securityfs", "selinuxfs", "sysfs",
    "tracefs", "nfsd",        "fuse.lxcfs", "ramfs",       "usbfs"};

bool isUnder(std::string_view path, std::string_view tree) {
    return path == tree ||
           (path.size() > tree.size() && path.substr(0, tree.size()) == tree && path[tree.size()] == '/');
}

bool keepsUserFiles(const Mount& m) {
    if (std::find(pseudoTypes.begin(), pseudoTypes.end(), m.type) != pseudoTypes.end()) return false;
    // The system's own trees: devices, processes, the kernel's objects.
    for (std::string_view tree : {"/proc", "/sys", "/dev"})
        if (isUnder(m.point, tree)) return false;
    // /run is memory for daemons and sessions; only removable media mounted there (/run/media) count.
    if (m.type == "tmpfs" && isUnder(m.point, "/run")) return false;
    // Each installed snap package is an image mounted under /snap.
    if (m.type == "squashfs" && isUnder(m.point, "/snap")) return false;
    return true;
}

// mountinfo writes a blank, a tab, a line break and a backslash in a path as \040, \011, \012, \134.
std::string unescape(std::string_view field) {
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        bool octal = field[i] == '\\' && i + 3 < field.size() &&
                     std::all_of(field.begin() + i + 1, field.begin() + i + 4,
                                 [](char c) { return c >= '0' && c <= '7'; });
        if (!octal) {
            out += field[i];
            continue;
        }
        out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
        i += 3;
    }
    return out;
}

std::vector<std::string_view> fieldsOf(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (start < line.size()) {
        std::size_t end = line.find(' ', start);
        if (end == std::string_view::npos) end = line.size();
        if (end > start) fields.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

// Each mount of the text, in its order, lines that are none left out.
template <class Take> void eachMount(std::string_view mountInfo, Take take) {
    std::size_t start = 0;
    while (start < mountInfo.size()) {
        std::size_t end = std::min(mountInfo.find('\n', start), mountInfo.size());
        if (auto m = parseMountInfoLine(mountInfo.substr(start, end - start))) take(std::move(*m));
        start = end + 1;
    }
}

} // namespace

std::optional<Mount> parseMountInfoLine(std::string_view line) {
    // ID, parent ID, device, root, mount point, options, optional fields..., "-", type, source, options.
    std::vector<std::string_view> f = fieldsOf(line);
    if (f.size() < 9) return std::nullopt;
    auto dash = std::find(f.begin() + 6, f.end(), "-");
    if (dash == f.end() || f.end() - dash < 3) return std::nullopt;
    return Mount{unescape(f[4]), unescape(dash[1]), unescape(dash[2]), std::string(f[2])};
}

std::optional<Mount> mountOfDevice(std::string_view mountInfo, unsigned long device) {
    const std::string wanted = std::to_string(major(device)) + ":" + std::to_string(minor(device));
    std::optional<Mount> found;
    // A device mounted at several points is one file system: the later line is as good as any.
    eachMount(mountInfo, [&](Mount m) {
        if (m.device == wanted) found = std::move(m);
    });
    return found;
}

std::vector<std::string> userVolumes(std::string_view mountInfo, const std::string& home) {
    std::map<std::string, Mount> seen;
    eachMount(mountInfo, [&](Mount m) { seen[m.point] = std::move(m); });
    std::vector<std::string> all, out{"/"};
    for (const auto& [point, m] : seen) {
        all.push_back(point);
        if (keepsUserFiles(m)) out.push_back(point);
    }
    if (!home.empty()) out.push_back(mountPointOf(home, all));
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

std::string mountInfoText() {
    std::ifstream file("/proc/self/mountinfo");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<std::string> mountedVolumes() {
    const char* home = std::getenv("HOME");
    // Without /proc the text is empty and the root is still a volume.
    return userVolumes(mountInfoText(), home ? home : "");
}

std::string mountPointOf(const std::string& path, const std::vector<std::string>& mounts) {
    std::string best = "/";
    for (const auto& m : mounts)
        if (isUnder(path, m) && m.size() > best.size()) best = m;
    return best;
}

} // namespace kd2
