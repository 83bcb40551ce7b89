// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// `run --atomic`: a rename made to fail (or the process killed) by a preloaded library, and the run
// renaming back what it did, so that the directory is as before.
#include "cli/five_files.h"

#include <csignal>
#include <gmock/gmock.h>

namespace kd2::test {
namespace {

using ::testing::HasSubstr;

class Atomic : public FiveFiles {
  protected:
    ToolResult atomicRun(const std::vector<std::string>& settings, bool json = false) const {
        std::vector<std::string> args = {"run", dir.path(), "--atomic", "--register", reg};
        if (json) args.push_back("--json");
        return tool(args, preloaded(settings));
    }
    // The pairs' lines with these marks ("" for none).
    static std::string lines(const std::vector<std::string>& marks) {
        std::vector<std::string> out;
        for (std::size_t k = 0; k < Planned.size(); ++k)
            out.push_back(Planned[k] + " >>> " + Renamed[k] + (marks[k].empty() ? "" : " " + marks[k]));
        return joinedLines(out);
    }
};

struct FailCase {
    const char* name;
    std::vector<std::string> settings; // for the preloaded library
    int status;
    std::vector<std::string> marks;
    const char* says;
    int notPutBack = -1; // the pair whose rename back failed, from 0
};

void PrintTo(const FailCase& c, std::ostream* os) {
    *os << c.name;
}

const FailCase failCases[] = {
    {"FirstPair",
     {"KODRAVA_FAIL_RENAME=1"},
     4,
     {"ERR", "", "", "", ""},
     "The run was rolled back: pair 1 failed, a.jpg -> Obrazok1.JPG: Input/output error."},
    {"MiddlePair",
     {"KODRAVA_FAIL_RENAME=3"},
     4,
     {"BACK", "BACK", "ERR", "", ""},
     "The run was rolled back: pair 3 failed, c.jpg -> Obrazok3.JPG: Input/output error."},
    {"LastPair",
     {"KODRAVA_FAIL_RENAME=5"},
     4,
     {"BACK", "BACK", "BACK", "BACK", "ERR"},
     "The run was rolled back: pair 5 failed, e.jpg -> Obrazok5.JPG: Input/output error."},
    // Calls 4 and 5 are the renames back of pairs 2 and 1: pair 2 stays renamed.
    {"OneCannotBePutBack",
     {"KODRAVA_FAIL_RENAME=3,4"},
     5,
     {"BACK", "OK", "ERR", "", ""},
     "But pair 2 could not be put back, Obrazok2.JPG -> b.jpg: Input/output error; it keeps the name "
     "Obrazok2.JPG.",
     1},
    // Pair 3 is renamed and then reports EIO, as network and FUSE volumes can: its file bears the new
    // name, so it is OK; pair 4 fails, and pair 3 is renamed back with the others.
    {"RenamedDespiteItsErrorThenALaterFailure",
     {"KODRAVA_FAIL_AFTER_RENAME=3", "KODRAVA_FAIL_RENAME=4"},
     4,
     {"BACK", "BACK", "BACK", "ERR", ""},
     "The run was rolled back: pair 4 failed, d.jpg -> Obrazok4.JPG: Input/output error."},
};

class AtomicFail : public Atomic, public ::testing::WithParamInterface<FailCase> {};

TEST_P(AtomicFail, RenamesBackWhatWasDoneAndSaysWhy) {
    const FailCase& c = GetParam();
    ToolResult r = atomicRun(c.settings);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_EQ(r.out, lines(c.marks));
    EXPECT_THAT(r.err, HasSubstr(c.says));
    if (c.status == 4) {
        EXPECT_EQ(listingOf(dir.path()), before);
        // The register is kept: it records a run that is now undone.
        EXPECT_EQ(tool({"undo", "--resume", reg}).status, 0);
    } else {
        EXPECT_THAT(r.err, HasSubstr("kodrava2 undo --resume " + reg));
        ToolResult resumed = tool({"undo", "--resume", reg});
        EXPECT_EQ(resumed.status, 0) << resumed.err;
    }
    EXPECT_EQ(listingOf(dir.path()), before);
}

TEST_P(AtomicFail, JsonSaysRolledBackAndMarksEachPair) {
    const FailCase& c = GetParam();
    nlohmann::json j = atomicRun(c.settings, true).json();
    EXPECT_EQ(j["run"]["rolledBack"], true);
    EXPECT_EQ(j["run"]["atomic"], true);
    ASSERT_EQ(j["pairs"].size(), Planned.size());
    for (std::size_t k = 0; k < Planned.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(j["pairs"][k]["old"], Planned[k]);
        // A pair the run stopped before has a mark of null: it was not run.
        if (c.marks[k].empty())
            EXPECT_EQ(j["pairs"][k]["mark"], nullptr);
        else
            EXPECT_EQ(j["pairs"][k]["mark"], c.marks[k]);
        // Why, for a script: the failed pair's rename, and the rename back that failed.
        const nlohmann::json& pair = j["pairs"][k];
        bool failed = c.marks[k] == "ERR", notPutBack = static_cast<int>(k) == c.notPutBack;
        EXPECT_EQ(pair.value("error", ""), failed ? "Input/output error" : "");
        EXPECT_EQ(pair.value("errno", ""), failed ? "EIO" : "");
        EXPECT_EQ(pair.value("backError", ""), notPutBack ? "Input/output error" : "");
        EXPECT_EQ(pair.value("backErrno", ""), notPutBack ? "EIO" : "");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, AtomicFail, ::testing::ValuesIn(failCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Killed while it renames back (pair 3 failed; calls 4 and 5 put pairs 2 and 1 back): the register
// holds what undo --resume needs to finish the job.
class AtomicKilled : public Atomic, public ::testing::WithParamInterface<const char*> {};

TEST_P(AtomicKilled, UndoResumeGivesTheListingBeforeTheRun) {
    ToolResult r = atomicRun({"KODRAVA_FAIL_RENAME=3", GetParam()});
    ASSERT_EQ(r.signal, SIGKILL) << r.err;
    ToolResult resumed = tool({"undo", "--resume", reg});
    EXPECT_EQ(resumed.status, 0) << resumed.err;
    EXPECT_EQ(listingOf(dir.path()), before);
}

INSTANTIATE_TEST_SUITE_P(Points, AtomicKilled,
                         ::testing::Values("KODRAVA_KILL_BEFORE_RENAME=4", "KODRAVA_KILL_AFTER_RENAME=4",
                                           "KODRAVA_KILL_AFTER_RENAME=5"));

TEST_F(Atomic, ARunWithoutFailureRenamesEveryPair) {
    ToolResult r = atomicRun({}, true);
    EXPECT_EQ(r.status, 0) << r.err;
    nlohmann::json j = r.json();
    EXPECT_EQ(j["run"]["rolledBack"], false);
    for (const auto& pair : j["pairs"])
        EXPECT_EQ(pair["mark"], "OK");
    for (const auto& name : Renamed)
        EXPECT_TRUE(listingOf(dir.path()).count(name)) << name;
}

// Without a register there is nothing to resume with: the message says so.
TEST_F(Atomic, WithoutARegisterAPairNotPutBackIsLeftToTheUser) {
    ToolResult r = tool({"run", dir.path(), "--atomic"}, preloaded({"KODRAVA_FAIL_RENAME=2,3"}));
    EXPECT_EQ(r.status, 5);
    EXPECT_THAT(r.err, HasSubstr("But pair 1 could not be put back, Obrazok1.JPG -> a.jpg"));
    EXPECT_THAT(r.err, HasSubstr("Rename it back by hand: no register was written."));
}

} // namespace
} // namespace kd2::test
