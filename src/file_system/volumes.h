// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kd2 {

// One mount as a line of /proc/<pid>/mountinfo describes it: where it is, its file system type and
// what it mounts (a device, a server's share, a FUSE daemon's name).
struct Mount {
    std::string point;
    std::string type;
    std::string source;
    // "major:minor", the st_dev that stat gives of every entry on it.
    std::string device;
};

// The mount on one mountinfo line, its paths unescaped; nothing for a line that is not one.
std::optional<Mount> parseMountInfoLine(std::string_view line);

// The volumes a user keeps files on, sorted: "/" always, the volume holding `home`, and every mount
// that is neither a kernel or pseudo file system nor a memory file system of the system's own trees.
// Where two mounts share a point, the later line, the newer mount, is the one seen there.
std::vector<std::string> userVolumes(std::string_view mountInfo, const std::string& home);

// This process's /proc/self/mountinfo; empty where there is none.
std::string mountInfoText();

// The user's volumes of this system, read afresh from /proc/self/mountinfo: the desktop's drives.
std::vector<std::string> mountedVolumes();

// The newest mount of the file system whose entries stat gives `device` as st_dev; nothing when
// none is listed.
std::optional<Mount> mountOfDevice(std::string_view mountInfo, unsigned long device);

// The mount point holding `path`.
std::string mountPointOf(const std::string& path, const std::vector<std::string>& mounts);

} // namespace kd2
