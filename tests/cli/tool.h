// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace kd2::test {

// What one start of the built tool left behind.
struct ToolResult {
    int status = -1; // the exit status; -1 when the process did not exit normally (a crash)
    int signal = 0;  // the signal that ended it, when one did
    std::string out;
    std::string err;
    // stdout parsed as the one JSON object of --json; a parse error fails the calling test.
    nlohmann::json json() const;
};

// Every file of a directory (hidden ones too) with its content; folders with an empty content.
using Listing = std::map<std::string, std::string>;
Listing listingOf(const std::string& dir);

// The lines, each ended by "\n", as the tool prints them.
std::string joinedLines(const std::vector<std::string>& lines);

// Starts $KODRAVA_BIN with `args` in the directory `cwd`, with KODRAVA_HOME set to `home`, English
// messages (LANG=C.UTF-8, no LC_ALL, LC_MESSAGES or LANGUAGE), the `extraEnvironment` ("NAME=value")
// replacing what it names, and no input, and waits for it.
ToolResult runTool(const std::vector<std::string>& args, const std::string& home, const std::string& cwd,
                   const std::vector<std::string>& extraEnvironment = {});
// The same with another copy of the tool.
ToolResult runToolAt(const std::string& program, const std::vector<std::string>& args,
                     const std::string& home, const std::string& cwd,
                     const std::vector<std::string>& extraEnvironment = {});
// The tool CTest names: $KODRAVA_BIN.
std::string toolPath();

// Each test gets its own support folder, freshly installed by the tool itself, the directory to
// work on, and a current directory that is neither, so that DIR must be honoured.
class CliTest : public ::testing::Test {
  protected:
    void SetUp() override;
    // Each test keeps its own journal of runs (`journal`), unless `extraEnvironment` names another.
    ToolResult tool(const std::vector<std::string>& args,
                    const std::vector<std::string>& extraEnvironment = {}) const {
        std::vector<std::string> environment = extraEnvironment;
        if (std::none_of(environment.begin(), environment.end(),
                         [](const std::string& e) { return e.starts_with("KODRAVA_STATE="); }))
            environment.push_back("KODRAVA_STATE=" + journal.path());
        return runTool(args, home.path(), elsewhere.path(), environment);
    }
    // Rewrites one line of the installed settings file.
    void setSettingsLine(int line, const std::string& text) const;

    TempDir home, dir, elsewhere, journal;
};

} // namespace kd2::test
