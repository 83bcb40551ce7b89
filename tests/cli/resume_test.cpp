// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// A run cut off by SIGKILL at a chosen rename (a preloaded library does it, as a power cut would),
// then put back with `undo --resume` or carried to its end with `run --resume`.
#include "cli/five_files.h"
#include "file_system/rename.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <gmock/gmock.h>
#include <map>

namespace kd2::test {
namespace {

using ::testing::HasSubstr;

// An empty file of the user's own under `name`, given the very time the tool stamps a reservation
// with, as `touch -d @1000000000` gives it.
void stampedEmptyFile(const TempDir& d, const std::string& name) {
    writeFile(d.file(name), "");
    const struct timespec stamp[2] = {{ReservationTime, 0}, {ReservationTime, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, d.file(name).c_str(), stamp, 0), 0);
}

// Cuts a run off at a known rename, lets a second process finish or undo it from the register, and
// compares the directory's listing with the one before the run or the one a whole run gives. A
// cut-off leaves the first pairs renamed and the rest not, and that count decides which lines of
// the second process end in OK and which in ALREADY. Other tests change the directory or the
// register between the two processes and expect a refusal that renames nothing. The cut must come
// first in each test that resumes a real run, since it also writes the register.
class Resume : public FiveFiles {
  protected:
    void SetUp() override {
        FiveFiles::SetUp();
        // The expected end state is worked out from the listing taken before the run, so no second
        // directory has to be renamed for it.
        whole = afterAWholeRun(before);
    }
    // A run with its register, killed by the preloaded library as `setting` says.
    void cutOff(const std::string& setting) {
        // The register has to be complete before the first rename: the run may die at that rename,
        // and the tests then resume from this file.
        ToolResult r = tool({"run", dir.path(), "--register", reg}, preloaded({setting}));
        // A setting whose call number is never reached lets the run end normally, and this catches
        // it. An ASSERT in a helper leaves only the helper, so the tests check the renamed count
        // themselves before going on.
        ASSERT_EQ(r.signal, SIGKILL) << r.err;
    }
    // Counts the new names that exist, without saying which. After a cut-off the count k stands
    // for pairs 1 to k, because the run renames in order; after a failed rename there can be a
    // gap.
    std::size_t renamedCount() const {
        std::size_t n = 0;
        for (const auto& name : Renamed)
            n += std::filesystem::exists(dir.file(name));
        return n;
    }

    Listing whole;
};

// The count follows from the setting: a kill before rename N leaves N - 1 pairs renamed, a kill
// after it leaves N. So BEFORE=5 gives 4 and AFTER=5 gives 5.
struct CutCase {
    const char* name;
    const char* setting;
    std::size_t renamed; // pairs renamed when the kill came
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// the type. Without it a failing case would be printed as raw bytes.
void PrintTo(const CutCase& c, std::ostream* os) {
    *os << c.name;
}

class CutOff : public Resume, public ::testing::WithParamInterface<CutCase> {};

TEST_P(CutOff, UndoResumeRestoresTheListingBeforeTheRun) {
    cutOff(GetParam().setting);
    ASSERT_EQ(renamedCount(), GetParam().renamed);
    ToolResult r = tool({"undo", "--resume", reg});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(listingOf(dir.path()), before);
    std::vector<std::string> expected;
    for (std::size_t k = 0; k < Planned.size(); ++k)
        expected.push_back(Renamed[k] + " undo " + Planned[k] +
                           (k < GetParam().renamed ? " OK" : " ALREADY"));
    EXPECT_EQ(r.out, joinedLines(expected));
}

TEST_P(CutOff, RunResumeGivesTheListingOfAWholeRun) {
    cutOff(GetParam().setting);
    ASSERT_EQ(renamedCount(), GetParam().renamed);
    ToolResult r = tool({"run", "--resume", reg});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(listingOf(dir.path()), whole);
    std::vector<std::string> expected;
    for (std::size_t k = 0; k < Planned.size(); ++k)
        expected.push_back(Planned[k] + " >>> " + Renamed[k] + (k < GetParam().renamed ? " ALREADY" : " OK"));
    EXPECT_EQ(r.out, joinedLines(expected));
}

// The plain undo keeps its check: it refuses a run cut off before its end, renames nothing, and
// says in one line what it sees and the way out.
TEST_P(CutOff, PlainUndoRefusesACutOffRunAndNamesResume) {
    cutOff(GetParam().setting);
    auto cut = listingOf(dir.path());
    ToolResult r = tool({"undo", reg});
    if (GetParam().renamed == Renamed.size()) {
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(listingOf(dir.path()), before);
        return;
    }
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    // Killed before its first rename, the run left the directory as an undo would.
    std::string seen = GetParam().renamed == 0
                           ? "The register " + reg + " is already undone: every old name is back."
                           : "The register looks like a run cut off part-way: kodrava2 undo --resume " + reg;
    EXPECT_THAT(r.err, HasSubstr("so nothing was renamed.\n" + seen));
    EXPECT_EQ(listingOf(dir.path()), cut);
}

INSTANTIATE_TEST_SUITE_P(Points, CutOff,
                         ::testing::Values(CutCase{"BeforeTheFirst", "KODRAVA_KILL_BEFORE_RENAME=1", 0},
                                           CutCase{"AfterTheFirst", "KODRAVA_KILL_AFTER_RENAME=1", 1},
                                           CutCase{"InTheMiddle", "KODRAVA_KILL_AFTER_RENAME=3", 3},
                                           CutCase{"BeforeTheLast", "KODRAVA_KILL_BEFORE_RENAME=5", 4},
                                           CutCase{"AfterTheLast", "KODRAVA_KILL_AFTER_RENAME=5", 5}),
                         [](const auto& info) { return std::string(info.param.name); });

// The stop text is the start of the expected message, up to the directory's name; the test adds
// the rest, which is the same for each case.
struct HostileCase {
    const char* name;
    std::function<void(const TempDir&)> meddle; // after a kill that left pairs 1 to 3 renamed
    const char* stop;
};

void PrintTo(const HostileCase& c, std::ostream* os) {
    *os << c.name;
}

class Hostile : public Resume, public ::testing::WithParamInterface<HostileCase> {};

// Both commands run on the same directory, one after the other. That works because the first
// refusal may not change anything, so the second meets the same state.
TEST_P(Hostile, StopsBothWaysWithNothingRenamed) {
    cutOff("KODRAVA_KILL_AFTER_RENAME=3");
    GetParam().meddle(dir);
    auto meddled = listingOf(dir.path());
    for (const auto& args : {std::vector<std::string>{"undo", "--resume", reg},
                             std::vector<std::string>{"run", "--resume", reg}}) {
        ToolResult r = tool(args);
        EXPECT_EQ(r.status, 1) << args[0];
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, std::string(GetParam().stop) + " in " + dir.path() +
                             ": the directory changed after the run. Nothing was renamed.\n");
        EXPECT_EQ(listingOf(dir.path()), meddled);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Hostile,
    ::testing::Values(HostileCase{"RenamedByHand",
                                  [](const TempDir& d) {
                                      std::filesystem::rename(d.file("Obrazok2.JPG"), d.file("hand.JPG"));
                                  },
                                  "Neither name of pair 2 (b.jpg >>> Obrazok2.JPG) is"},
                      HostileCase{"OldNameReused", [](const TempDir& d) { d.touch("a.jpg"); },
                                  "Both names of pair 1 (a.jpg >>> Obrazok1.JPG) are"},
                      // Anyone's own empty file is no reservation of the tool's: it stays.
                      HostileCase{"AnEmptyFileUnderANewName",
                                  [](const TempDir& d) { writeFile(d.file("Obrazok5.JPG"), ""); },
                                  "Both names of pair 5 (e.jpg >>> Obrazok5.JPG) are"},
                      // On a volume where the run never reserves a name, not even an empty file
                      // bearing the reservation's time is taken for one, beside the cut or away.
                      HostileCase{"AStampedEmptyFileUnderAnOldName",
                                  [](const TempDir& d) { stampedEmptyFile(d, "a.jpg"); },
                                  "Both names of pair 1 (a.jpg >>> Obrazok1.JPG) are"},
                      HostileCase{"AStampedEmptyFileWhereTheRunWasCutOff",
                                  [](const TempDir& d) { stampedEmptyFile(d, "Obrazok4.JPG"); },
                                  "Both names of pair 4 (d.jpg >>> Obrazok4.JPG) are"},
                      HostileCase{"NotYetRenamedRemoved",
                                  [](const TempDir& d) { std::filesystem::remove(d.file("e.jpg")); },
                                  "Neither name of pair 5 (e.jpg >>> Obrazok5.JPG) is"}),
    [](const auto& info) { return std::string(info.param.name); });

// The user's empty file touched to the reservation's time under an old name after a whole run, or
// under a new name after its undo: no verb calls it the tool's, and neither resume removes it.
TEST_F(Resume, AUsersStampedEmptyFileIsNeverRemovedWhereTheRunReservesNothing) {
    ASSERT_EQ(tool({"run", dir.path(), "--register", reg}).status, 0);
    stampedEmptyFile(dir, "c.jpg");
    auto meddled = listingOf(dir.path());
    ToolResult undo = tool({"undo", reg});
    EXPECT_EQ(undo.status, 3);
    EXPECT_THAT(undo.err, ::testing::Not(HasSubstr("reserve")));
    ASSERT_EQ(::unlink(dir.file("c.jpg").c_str()), 0);
    ASSERT_EQ(tool({"run", "--resume", reg}).status, 0);
    stampedEmptyFile(dir, "c.jpg");
    meddled = listingOf(dir.path());
    ToolResult back = tool({"undo", "--resume", reg, "--json"});
    EXPECT_EQ(back.status, 1);
    EXPECT_EQ(back.json()["pairs"].dump().find("removedReservation"), std::string::npos);
    EXPECT_EQ(listingOf(dir.path()), meddled);

    ASSERT_EQ(::unlink(dir.file("c.jpg").c_str()), 0);
    ASSERT_EQ(tool({"undo", "--resume", reg}).status, 0);
    stampedEmptyFile(dir, "Obrazok3.JPG");
    meddled = listingOf(dir.path());
    ToolResult forward = tool({"run", "--resume", reg});
    EXPECT_EQ(forward.status, 1);
    EXPECT_EQ(forward.err, "Both names of pair 3 (c.jpg >>> Obrazok3.JPG) are in " + dir.path() +
                               ": the directory changed after the run. Nothing was renamed.\n");
    EXPECT_EQ(listingOf(dir.path()), meddled);
}

TEST_F(Resume, JsonSaysPerPairWhatWasDone) {
    cutOff("KODRAVA_KILL_AFTER_RENAME=2");
    ToolResult r = tool({"undo", "--resume", reg, "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    nlohmann::json j = r.json();
    EXPECT_EQ(j["verb"], "undo");
    EXPECT_EQ(j["resume"], true);
    EXPECT_EQ(j["mode"], "undo");
    EXPECT_EQ(j["directory"], dir.path());
    ASSERT_EQ(j["pairs"].size(), 5u);
    EXPECT_EQ(j["pairs"][1], nlohmann::json::parse(R"({"old":"b.jpg","new":"Obrazok2.JPG","mark":"OK"})"));
    EXPECT_EQ(j["pairs"][2],
              nlohmann::json::parse(R"({"old":"c.jpg","new":"Obrazok3.JPG","mark":"ALREADY"})"));
    EXPECT_EQ(j["run"]["renamed"], 2);
    EXPECT_EQ(j["run"]["already"], 3);
    // The counts are the run object's; stderr stays for what went wrong.
    EXPECT_EQ(r.err, "");
}

// A rename that fails is marked " ERR", the run goes on, and the exit status says some failed;
// the register then puts back exactly what was renamed.
TEST_F(Resume, AFailedRenameIsMarkedAndTheRestIsDone) {
    ToolResult r = tool({"run", dir.path(), "--register", reg}, preloaded({"KODRAVA_FAIL_RENAME=2"}));
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_THAT(r.out, HasSubstr("b.jpg >>> Obrazok2.JPG ERR\nc.jpg >>> Obrazok3.JPG OK\n"));
    EXPECT_EQ(r.err, "b.jpg -> Obrazok2.JPG: Input/output error\n"
                     "4 renamed, 1 failed.\n");
    EXPECT_EQ(renamedCount(), 4u);
    EXPECT_THAT(tool({"undo", reg}).err, HasSubstr("undo --resume"));
    EXPECT_EQ(tool({"undo", "--resume", reg}).status, 0);
    EXPECT_EQ(listingOf(dir.path()), before);
}

// A pair that resuming cannot rename names itself and its errno's text, on stderr and in the JSON,
// as a run's failures do.
TEST_F(Resume, AFailedRenameOfTheResumeSaysWhy) {
    cutOff("KODRAVA_KILL_AFTER_RENAME=2");
    auto failing = preloaded({"KODRAVA_FAIL_RENAME=1", "KODRAVA_FAIL_RENAME_ERRNO=13"});
    ToolResult r = tool({"undo", "--resume", reg}, failing);
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_THAT(r.out, HasSubstr("Obrazok1.JPG undo a.jpg ERR\nObrazok2.JPG undo b.jpg OK\n"));
    EXPECT_THAT(r.err, HasSubstr("Obrazok1.JPG -> a.jpg: Permission denied\n"));
    // The first resume already put pair 2 back, so pair 1 is the only rename left. It is call 1 of
    // a new process and fails again in the same way.
    ToolResult j = tool({"undo", "--resume", reg, "--json"}, failing);
    EXPECT_EQ(
        j.json()["pairs"][0],
        nlohmann::json::parse(
            R"({"old":"a.jpg","new":"Obrazok1.JPG","mark":"ERR","error":"Permission denied","errno":"EACCES"})"));
    EXPECT_FALSE(j.json()["pairs"][2].contains("error"));
    // Without the preloaded library the one pair left over is renamed, which shows that a failed
    // resume can be repeated.
    EXPECT_EQ(tool({"undo", "--resume", reg}).status, 0);
    EXPECT_EQ(listingOf(dir.path()), before);
}

// The register is the directory, then an old and a new name for each pair, then blank lines of one
// space. With X.JPG as the new name of two pairs, one file on disk could not tell which pair it
// belongs to, so the resume is refused.
TEST_F(Resume, ARegisterHoldingANameTwiceIsRefused) {
    writeFile(reg, dir.path() + "\r\na.jpg\r\nX.JPG\r\nb.jpg\r\nX.JPG\r\n \r\n \r\n");
    ToolResult r = tool({"run", "--resume", reg});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "The name X.JPG stands in pair 1 (a.jpg >>> X.JPG) and in pair 2 (b.jpg >>> X.JPG): the "
                     "register cannot be resumed. Nothing was renamed.\n");
    EXPECT_EQ(listingOf(dir.path()), before);
}

TEST_F(Resume, ResumeTakesOnlyTheRegister) {
    cutOff("KODRAVA_KILL_AFTER_RENAME=1");
    auto cut = listingOf(dir.path());
    // The register already gives the directory and the pairs, so neither a directory nor a second
    // register may be named beside it. That is an error of usage, status 2, and not a refused run,
    // status 1.
    for (const auto& args : {std::vector<std::string>{"run", dir.path(), "--resume", reg},
                             std::vector<std::string>{"run", "--resume", reg, "--register", reg}}) {
        ToolResult r = tool(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_THAT(r.err, HasSubstr("excludes"));
    }
    ToolResult missing = tool({"undo", "--resume", registers.file("none.kd2")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_THAT(missing.err, HasSubstr(registers.file("none.kd2")));
    // Keeps everything before the first blank line. All names are still there, but the mark that
    // the list is complete is gone, and so a shortened list cannot pass for a whole one.
    writeFile(registers.file("cut.kd2"), readFile(reg).substr(0, readFile(reg).find("\r\n \r\n")));
    ToolResult noEnd = tool({"undo", "--resume", registers.file("cut.kd2")});
    EXPECT_EQ(noEnd.status, 1);
    EXPECT_EQ(noEnd.err, "The file " + registers.file("cut.kd2") +
                             " is no register: the end of its list of names is missing.\n");
    EXPECT_EQ(listingOf(dir.path()), cut);
}

// Only the directory stands before the blank lines. An empty list with its end in place is valid:
// status 0 and no output, unlike a list whose end is missing.
TEST_F(Resume, ARegisterWithoutPairsHasNothingToDo) {
    writeFile(reg, dir.path() + "\r\n \r\n \r\n \r\n");
    ToolResult r = tool({"run", "--resume", reg});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(listingOf(dir.path()), before);
}

} // namespace
} // namespace kd2::test
