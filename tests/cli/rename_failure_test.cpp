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

// Runs the tool with a preloaded library that makes one chosen rename fail, then checks what is
// said about it. The three files are planned as Obrazok1.JPG to Obrazok3.JPG in order, so the
// number of the failing call is also the number of the failing pair. A failure does not stop the
// others: they still end in OK, and the exit status is 3.
class RenameFailure : public CliTest {
  protected:
    void SetUp() override {
        CliTest::SetUp();
        for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
            dir.touch(name);
    }
    // The tool with its `call`th rename failing with `error`.
    ToolResult failing(const std::vector<std::string>& args, int call, int error) const {
        // The library counts the renames of one process from 1, so each start of the tool begins a
        // new count.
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
                     "2 renamed, 1 failed.\n");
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
                     "2 renamed back, 1 failed.\n");
}

// A rename that moves its file and then reports an error, as a card or a FUSE daemon can, is OK in
// every run, and its error is kept: on stderr, and in the JSON beside the mark.
class RenamedDespiteAnError : public RenameFailure {
  protected:
    // The tool with its `call`th rename renaming and then reporting EIO.
    ToolResult reporting(const std::vector<std::string>& args, int call,
                         const std::vector<std::string>& more = {}) const {
        std::vector<std::string> env = {std::string("LD_PRELOAD=") + KODRAVA_KILL_LIBRARY,
                                        "KODRAVA_FAIL_AFTER_RENAME=" + std::to_string(call)};
        env.insert(env.end(), more.begin(), more.end());
        return tool(args, env);
    }
    static std::string note(const std::string& from, const std::string& to) {
        return from + " -> " + to + ": the rename reported an error (Input/output error), yet the file now " +
               "bears the name " + to + ": the pair is marked OK.\n";
    }
};

TEST_F(RenamedDespiteAnError, ThePlainAndTheAllOrNothingRunMarkItOk) {
    for (bool atomic : {false, true}) {
        SCOPED_TRACE(atomic ? "atomic" : "plain");
        std::vector<std::string> args = {"run", dir.path()};
        if (atomic) args.push_back("--atomic");
        ToolResult r = reporting(args, 2);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, "a.jpg >>> Obrazok1.JPG OK\nb.jpg >>> Obrazok2.JPG OK\nc.jpg >>> Obrazok3.JPG OK\n");
        EXPECT_EQ(r.err, note("b.jpg", "Obrazok2.JPG") + "3 renamed, 0 failed.\n");
        EXPECT_THAT(dir.names(), ::testing::ElementsAre("Obrazok1.JPG", "Obrazok2.JPG", "Obrazok3.JPG"));
        for (auto [from, to] :
             {std::pair{"Obrazok1.JPG", "a.jpg"}, {"Obrazok2.JPG", "b.jpg"}, {"Obrazok3.JPG", "c.jpg"}})
            ASSERT_EQ(::rename(dir.file(from).c_str(), dir.file(to).c_str()), 0);
    }
}

TEST_F(RenamedDespiteAnError, TheJsonKeepsTheErrorBesideTheMark) {
    nlohmann::json j = reporting({"run", dir.path(), "--json"}, 3).json();
    EXPECT_EQ(j["pairs"][2], nlohmann::json::parse(R"({"old":"c.jpg","new":"Obrazok3.JPG","mark":"OK",
        "reportedError":"Input/output error","reportedErrno":"EIO"})"));
    EXPECT_EQ(j["pairs"][1], nlohmann::json::parse(R"({"old":"b.jpg","new":"Obrazok2.JPG","mark":"OK"})"));
}

TEST_F(RenamedDespiteAnError, TheUndoAndTheResumesMarkItOk) {
    std::string reg = registers.file("plan.kd2");
    ASSERT_EQ(tool({"run", dir.path(), "--register", reg}).status, 0);
    ToolResult undo = reporting({"undo", reg}, 1);
    EXPECT_EQ(undo.status, 0);
    EXPECT_EQ(undo.out,
              "Obrazok1.JPG undo a.jpg OK\nObrazok2.JPG undo b.jpg OK\nObrazok3.JPG undo c.jpg OK\n");
    EXPECT_EQ(undo.err, note("Obrazok1.JPG", "a.jpg") + "3 renamed back, 0 failed.\n");

    // Cut off after its first rename, the run is finished by run --resume, then put back by undo
    // --resume, each with its first rename reporting EIO.
    ToolResult cut =
        reporting({"run", dir.path(), "--register", reg, "--force"}, 0, {"KODRAVA_KILL_AFTER_RENAME=1"});
    ASSERT_NE(cut.signal, 0) << cut.err;
    ToolResult forward = reporting({"run", "--resume", reg, "--json"}, 1);
    EXPECT_EQ(forward.status, 0);
    nlohmann::json j = forward.json();
    EXPECT_EQ(j["pairs"][1]["mark"], "OK");
    EXPECT_EQ(j["pairs"][1]["reportedErrno"], "EIO");
    EXPECT_THAT(forward.err, HasSubstr(note("b.jpg", "Obrazok2.JPG")));
    ToolResult back = reporting({"undo", "--resume", reg}, 3);
    EXPECT_EQ(back.status, 0);
    EXPECT_EQ(back.out,
              "Obrazok1.JPG undo a.jpg OK\nObrazok2.JPG undo b.jpg OK\nObrazok3.JPG undo c.jpg OK\n");
    EXPECT_THAT(back.err, HasSubstr(note("Obrazok3.JPG", "c.jpg")));
    EXPECT_THAT(dir.names(), ::testing::ElementsAre("a.jpg", "b.jpg", "c.jpg"));
}

} // namespace
} // namespace kd2::test
