// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "support/temp_dir.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kd2::test {

// Gives a test its own directory and small helpers to fill, list and read it. The constructor
// creates the directory and keeps its path, the methods build on that path, and the destructor
// removes the tree. Failure to create, read or open a file for writing throws, so a test stops
// there.
TempDir::TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "kd2test-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so tmpl then holds the real path.
    if (!::mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    path_ = tmpl;
}

TempDir::~TempDir() {
    // Errors land in ec and are dropped, as a destructor must not throw.
    std::error_code ec;
    // Restore write permission that a test may have taken away, so the tree can be removed.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(path_, ec);
}

std::string TempDir::touch(const std::string& name, const std::string& content) const {
    // Parent folders are not created here; without them writeFile throws.
    writeFile(file(name), content.empty() ? name : content);
    return file(name);
}

std::string TempDir::mkdir(const std::string& name) const {
    std::filesystem::create_directories(file(name));
    return file(name);
}

std::vector<std::string> TempDir::names() const {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(path_))
        out.push_back(e.path().filename().string());
    // Directory iteration has no defined order.
    std::sort(out.begin(), out.end());
    return out;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + path);
    out << bytes;
}

} // namespace kd2::test
