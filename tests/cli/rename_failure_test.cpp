// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// A rename that fails tells why: its pair's error text on stderr and in the JSON, the window's mark
// staying " ERR".
#include "cli/tool.h"

#include <cerrno>
#include <gmock/gmock.h>

namespace kd2::test {
namespace {

using ::testing::HasSubstr;

class RenameFailure : public CliTest {
  protected:
    void SetUp() override {
        CliTest::SetUp();
        for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
            dir.touch(name);
    }
    // The tool with its `call`th rename failing with `error`.
    ToolResult failing(const std::vector<std::string>& args, int call, int error) const {
        return tool(args, {std::string("LD_PRELOAD=") + KODRAVA_KILL_LIBRARY,
                           "KODRAVA_FAIL_RENAME=" + std::to_string(call),
                           "KODRAVA_FAIL_RENAME_ERRNO=" + std::to_string(error)});
    }
    TempDir registers;
};

TEST_F(RenameFailure, ARunNamesEachFailedPairWithItsErrorText) {
    ToolResult r = failing({"run", dir.path()}, 2, EACCES);
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.out, "a.jpg >>> Obrazok1.JPG OK\nb.jpg >>> Obrazok2.JPG ERR\nc.jpg >>> Obrazok3.JPG OK\n");
    EXPECT_EQ(r.err, "b.jpg -> Obrazok2.JPG: Permission denied\n"
                     "1 of 3 pairs could not be renamed: their lines end in ERR.\n");
}

TEST_F(RenameFailure, TheJsonPairCarriesTheErrorAndTheRunCountsIt) {
    ToolResult r = failing({"run", dir.path(), "--json"}, 3, ENOSPC);
    EXPECT_EQ(r.status, 3);
    nlohmann::json j = r.json();
    EXPECT_EQ(j["pairs"], nlohmann::json::parse(R"([{"old":"a.jpg","new":"Obrazok1.JPG","mark":"OK"},
        {"old":"b.jpg","new":"Obrazok2.JPG","mark":"OK"},
        {"old":"c.jpg","new":"Obrazok3.JPG","mark":"ERR","error":"No space left on device",
         "errno":"ENOSPC"}])"));
    EXPECT_EQ(j["run"]["failed"], 1);
    EXPECT_EQ(j["ok"], false);
    EXPECT_EQ(j["status"], 3);
    EXPECT_THAT(r.err, HasSubstr("c.jpg -> Obrazok3.JPG: No space left on device\n"));
}

TEST_F(RenameFailure, AnUndoNamesThePairInTheDirectionItRenames) {
    std::string reg = registers.file("plan.kd2");
    ASSERT_EQ(tool({"run", dir.path(), "--register", reg}).status, 0);
    ToolResult r = failing({"undo", reg}, 1, EROFS);
    EXPECT_EQ(r.status, 3);
    EXPECT_EQ(r.out, "Obrazok1.JPG undo a.jpg ERR\nObrazok2.JPG undo b.jpg OK\nObrazok3.JPG undo c.jpg OK\n");
    EXPECT_EQ(r.err, "Obrazok1.JPG -> a.jpg: Read-only file system\n"
                     "1 of 3 pairs could not be renamed: their lines end in ERR.\n");
}

} // namespace
} // namespace kd2::test
