// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <optional>
#include <string>

namespace kd2 {

// What `plan` and `run` are given, every path already absolute.
struct PlanOptions {
    std::string directory;
    std::string base = "Obrazok";
    long long start = 1;
    std::string extension = "JPG";
    // How the listed files are numbered: "name", "taken" or "modified".
    std::string order = "name";
    std::optional<std::string> registerFile;
    bool force = false;
    bool atomic = false;
    bool noJournal = false;
    bool json = false;
    // Every new name that exists on stderr, not only the first few.
    bool verbose = false;
};

// `plan`: the engine's plan of the directory, shown; nothing renamed. Returns the exit status.
int planVerb(const PlanOptions& o);
// `run`: the same plan, the register exported when asked, then the plan carried out.
int runVerb(const PlanOptions& o);

} // namespace kd2
