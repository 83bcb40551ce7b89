// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The journal of runs from the command line: every run and undo writes its entry, synced, before its
// first rename, and `history`, `undo --last` and `undo @N` find the runs there.
#include "cli/tool.h"

#include <gmock/gmock.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace kd2::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Journal : public CliTest {
  protected:
    void SetUp() override {
        CliTest::SetUp();
        for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
            dir.touch(name);
    }
    std::vector<std::string> states() const {
        std::vector<std::string> out;
        nlohmann::json history = tool({"history", "--json"}).json()["history"];
        for (const auto& run : history)
            out.push_back(std::to_string(run["number"].get<int>()) + " " + run["kind"].get<std::string>() +
                          " " + run["state"].get<std::string>());
        return out;
    }
};

// Killed as its first rename starts, the run has already written its way back.
TEST_F(Journal, TheEntryIsWholeBeforeTheFirstRename) {
    ToolResult cut = tool({"run", dir.path(), "--ext", "jpg"},
                          {"LD_PRELOAD=" KODRAVA_KILL_LIBRARY, "KODRAVA_KILL_BEFORE_RENAME=1"});
    ASSERT_NE(cut.signal, 0) << cut.err;
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"a.jpg", "b.jpg", "c.jpg"}));
    ASSERT_EQ(journal.names().size(), 1u);
    std::string entry = readFile(journal.file(journal.names()[0]));
    EXPECT_EQ(entry.rfind(
                  dir.path() +
                      "\r\na.jpg\r\nObrazok1.jpg\r\nb.jpg\r\nObrazok2.jpg\r\nc.jpg\r\nObrazok3.jpg\r\n \r\n",
                  0),
              0u);
    EXPECT_THAT(states(), ElementsAre("1 run undone"));
}

// The system's own account: the entry's file and its folder are synced, and the entry is in place,
// before the run renames its first file.
TEST_F(Journal, StraceSeesTheEntrySyncedBeforeTheFirstRename) {
    if (std::system("command -v strace >/dev/null") != 0) GTEST_SKIP() << "no strace";
    std::string trace = journal.file("../trace-" + std::to_string(::getpid()));
    ToolResult r = tool({"run", dir.path(), "--ext", "jpg"});
    ASSERT_EQ(r.status, 0);
    // Again under strace, on the renamed files: the run of their new names back is a run too.
    std::string command = "KODRAVA_STATE='" + journal.path() + "' KODRAVA_HOME='" + home.path() +
                          "' strace -f -qq -e trace=fsync,fdatasync,renameat2,openat -o '" + trace + "' '" +
                          toolPath() + "' run '" + dir.path() + "' --ext jpg --base x >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(trace);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    std::remove(trace.c_str());
    std::regex entryOpened(
        R"(openat\(AT_FDCWD, ".*/\.000002-[^"]*\.tmp[^"]*", O_WRONLY\|O_CREAT\|O_EXCL.*= (\d+))");
    std::regex folderOpened("openat\\(AT_FDCWD, \"" + journal.path() +
                            "\", O_RDONLY\\|O_CLOEXEC\\|O_DIRECTORY.*= (\\d+)");
    std::regex placed(
        R"(renameat2\(AT_FDCWD, ".*\.tmp[^"]*", AT_FDCWD, ".*/000002-[^"]*-run\.kd2", RENAME_NOREPLACE\) = 0)");
    std::regex firstRename(R"(renameat2\(\d+, "Obrazok1\.jpg", \d+, "x1\.jpg", RENAME_NOREPLACE\))");
    enum Step { EntryOpen, EntrySynced, Placed, FolderOpen, FolderSynced, Renamed };
    int step = EntryOpen;
    std::string fd;
    for (const auto& line : lines) {
        std::smatch m;
        if (step == EntryOpen && std::regex_search(line, m, entryOpened))
            fd = m[1], step = EntrySynced;
        else if (step == EntrySynced && line.find("fsync(" + fd + ")") != std::string::npos)
            step = Placed;
        else if (step == Placed && std::regex_search(line, placed))
            step = FolderOpen;
        else if (step == FolderOpen && std::regex_search(line, m, folderOpened))
            fd = m[1], step = FolderSynced;
        else if (step == FolderSynced && line.find("fsync(" + fd + ")") != std::string::npos)
            step = Renamed;
        else if (std::regex_search(line, firstRename)) {
            EXPECT_EQ(step, Renamed) << "the first rename came before the journal's entry was synced";
            step = Renamed + 1;
        }
    }
    EXPECT_EQ(step, Renamed + 1);
}

// Each undo --last puts back the newest run that is still done, skipping the undos' own entries.
TEST_F(Journal, UndoLastWalksBackThroughTheRuns) {
    ASSERT_EQ(tool({"run", dir.path(), "--ext", "jpg"}).status, 0);
    ASSERT_EQ(tool({"run", dir.path(), "--ext", "jpg", "--base", "x"}).status, 0);
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"x1.jpg", "x2.jpg", "x3.jpg"}));
    ASSERT_EQ(tool({"undo", "--last"}).status, 0);
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"Obrazok1.jpg", "Obrazok2.jpg", "Obrazok3.jpg"}));
    ASSERT_EQ(tool({"undo", "--last"}).status, 0);
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"a.jpg", "b.jpg", "c.jpg"}));
    // Read from the disk: the first undo's files have moved on since, with the second.
    EXPECT_THAT(states(), ElementsAre("4 undo done", "3 undo changed", "2 run changed", "1 run undone"));
    ToolResult none = tool({"undo", "--last", "--json"});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.json()["refusal"]["code"], "no-such-run");
}

// undo @N checks every pair as undo does: a run whose files moved since renames nothing.
TEST_F(Journal, UndoOfANumberedRunRefusesWhereItsFilesChanged) {
    ASSERT_EQ(tool({"run", dir.path(), "--ext", "jpg"}).status, 0);
    ASSERT_EQ(tool({"run", dir.path(), "--ext", "jpg", "--base", "x"}).status, 0);
    ToolResult r = tool({"undo", "@1", "--json"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.json()["refusal"]["code"], "file-missing");
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"x1.jpg", "x2.jpg", "x3.jpg"}));
    EXPECT_THAT(states(), ElementsAre("2 run done", "1 run changed"));
    ASSERT_EQ(tool({"undo", "@2"}).status, 0);
    EXPECT_THAT(states(), ElementsAre("3 undo done", "2 run undone", "1 run done"));
}

// A run cut off part-way is found by undo --last and put back by its resume.
TEST_F(Journal, UndoLastResumesACutOffRun) {
    ToolResult cut = tool({"run", dir.path(), "--ext", "jpg"},
                          {"LD_PRELOAD=" KODRAVA_KILL_LIBRARY, "KODRAVA_KILL_AFTER_RENAME=2"});
    ASSERT_NE(cut.signal, 0);
    EXPECT_THAT(states(), ElementsAre("1 run cut-off"));
    EXPECT_EQ(tool({"undo", "--last"}).status, 1);
    ToolResult resumed = tool({"undo", "--last", "--resume"});
    EXPECT_EQ(resumed.status, 0) << resumed.err;
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"a.jpg", "b.jpg", "c.jpg"}));
}

// Without a journal there is no way back: a run or an undo stops before renaming, unless told to go
// on without one.
TEST_F(Journal, AJournalThatCannotBeWrittenStopsTheRunUnlessNoJournalIsGiven) {
    // Under a file, where no folder can be made.
    std::string blocked = "KODRAVA_STATE=" + home.file("kd2.sys") + "/journal";
    ToolResult refused = tool({"run", dir.path(), "--ext", "jpg", "--json"}, {blocked});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.json()["refusal"]["code"], "journal-not-written");
    EXPECT_THAT(refused.err, HasSubstr("give --no-journal to rename without that way back"));
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"a.jpg", "b.jpg", "c.jpg"}));
    TempDir registers;
    std::string reg = registers.file("r.kd2");
    ToolResult forced =
        tool({"run", dir.path(), "--ext", "jpg", "--register", reg, "--no-journal"}, {blocked});
    EXPECT_EQ(forced.status, 0) << forced.err;
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"Obrazok1.jpg", "Obrazok2.jpg", "Obrazok3.jpg"}));
    ToolResult undoRefused = tool({"undo", reg}, {blocked});
    EXPECT_EQ(undoRefused.status, 1);
    EXPECT_THAT(undoRefused.err, HasSubstr("--no-journal"));
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"Obrazok1.jpg", "Obrazok2.jpg", "Obrazok3.jpg"}));
    EXPECT_EQ(tool({"undo", reg, "--no-journal"}, {blocked}).status, 0);
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"a.jpg", "b.jpg", "c.jpg"}));
    EXPECT_TRUE(journal.names().empty());
}

} // namespace
} // namespace kd2::test
