// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Floor of `kodrava2 undo --resume` and `run --resume`: `floor_resume REGISTER M back|forward` reads the
// register's lines and, knowing that the first M pairs were renamed, renames those back (back) or the
// others forward (forward) with one renameat2 each; no check at all.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    FILE* f = std::fopen(argv[1], "rb");
    if (!f) return 2;
    std::string text;
    char buf[65536];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
        text.append(buf, n);
    std::fclose(f);
    std::vector<std::string> lines;
    for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
        lines.push_back(text.substr(at, end - at));
    std::size_t cut = std::strtoul(argv[2], nullptr, 10);
    bool back = std::strcmp(argv[3], "back") == 0;
    int dir = ::open(lines[0].c_str(), O_RDONLY | O_DIRECTORY);
    int failed = 0;
    for (std::size_t k = back ? 0 : cut; 2 * k + 2 < lines.size() && lines[2 * k + 2] != " "; ++k) {
        if (back && k == cut) break;
        const std::string& oldName = lines[2 * k + 1];
        const std::string& newName = lines[2 * k + 2];
        const char* from = back ? newName.c_str() : oldName.c_str();
        const char* to = back ? oldName.c_str() : newName.c_str();
        if (::renameat2(dir, from, dir, to, RENAME_NOREPLACE) != 0) ++failed;
    }
    ::close(dir);
    return failed ? 3 : 0;
}
