// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Floor of `kodrava2 run --register`: `floor_run DIR EXT REGISTER` lists DIR once, forms the new names
// Obrazok<index>.JPG from 0, writes and flushes the same register file (the directory, the pairs, and
// single-blank lines up to the installed template's length), then renames each pair with renameat2.
#include "floor_listing.h"

#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr std::size_t TemplateLines = 20003;
}

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    auto oldNames = kd2::bench::floorListing(argv[1], argv[2]);
    std::size_t n = oldNames.size();
    int width = static_cast<int>(std::to_string(n - 1).size());
    std::vector<std::string> newNames;
    newNames.reserve(n);
    char buf[32];
    for (std::size_t k = 0; k < n; ++k) {
        std::snprintf(buf, sizeof buf, "%0*zu", width, k);
        newNames.push_back(std::string("Obrazok") + buf + ".JPG");
    }
    std::string text = std::string(argv[1]) + "\r\n";
    for (std::size_t k = 0; k < n; ++k)
        text += oldNames[k] + "\r\n" + newNames[k] + "\r\n";
    for (std::size_t line = 2 * n + 1; line < std::max(TemplateLines, 2 * n + 3); ++line)
        text += " \r\n";
    int fd = ::open(argv[3], O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) ||
        ::fsync(fd) != 0)
        return 1;
    ::close(fd);
    std::string parent = argv[3];
    parent.resize(parent.rfind('/'));
    int dirFd = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY);
    ::fsync(dirFd);
    ::close(dirFd);
    int dir = ::open(argv[1], O_RDONLY | O_DIRECTORY);
    int failed = 0;
    for (std::size_t k = 0; k < n; ++k)
        if (::renameat2(dir, oldNames[k].c_str(), dir, newNames[k].c_str(), RENAME_NOREPLACE) != 0) ++failed;
    ::close(dir);
    return failed ? 3 : 0;
}
