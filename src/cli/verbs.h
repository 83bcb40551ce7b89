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
    std::optional<std::string> registerFile;
    bool force = false;
    bool atomic = false;
    bool json = false;
};

// Each returns the process's exit status (ExitStatus).
int planVerb(const PlanOptions& o);
int runVerb(const PlanOptions& o);
int undoVerb(const std::string& file, bool json);
int installVerb();

} // namespace kd2
