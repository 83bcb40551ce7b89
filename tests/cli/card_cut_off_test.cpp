// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// A run on a camera card (exFAT through FUSE, which has neither RENAME_NOREPLACE nor links) killed
// between reserving a new name and renaming onto it, as a power cut would stop it, then put back or
// finished by the resume verbs; every file's content is checked afterwards.
#include "cli/five_files.h"
#include "file_system/rename.h"
#include "support/exfat_fixture.h"

#include <csignal>
#include <fcntl.h>
#include <gmock/gmock.h>

namespace kd2::test {
namespace {

using ::testing::HasSubstr;

class CutOffOnACard : public ExfatTest {
  protected:
    void SetUp() override {
        ExfatTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_EQ(tool({"install-support-files"}).status, 0);
        for (const auto& name : Planned)
            writeFile(file(name), "content of " + name);
        writeFile(file("other.png"), "other");
        before = listingOf(mountPoint);
        whole = afterAWholeRun(before);
        reg = registers.file("run.kd2");
    }
    ToolResult tool(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) const {
        return runTool(args, home.path(), elsewhere.path(), env);
    }
    // `args` killed as its rename onto the reservation of its pair `pair` (counted from 1) starts:
    // the earlier pairs are done, and `reserved` is an empty file beside the file under `holding`.
    void cutOff(const std::vector<std::string>& args, std::size_t pair, const std::string& reserved,
                const std::string& holding) const {
        ToolResult r =
            tool(args, preloaded({"KODRAVA_KILL_BEFORE_REPLACING_RENAME=" + std::to_string(pair)}));
        ASSERT_EQ(r.signal, SIGKILL) << r.err;
        Listing cut = listingOf(mountPoint);
        ASSERT_EQ(cut.count(reserved), 1u) << reserved;
        ASSERT_EQ(cut[reserved], "");
        ASSERT_EQ(cut[holding], before.count(holding) ? before.at(holding) : whole.at(holding));
    }
    void cutOffRun(std::size_t pair) const {
        cutOff({"run", mountPoint, "--register", reg, "--force"}, pair, Renamed[pair - 1], Planned[pair - 1]);
    }
    // run --resume carries every pair to its new name, then undo --resume every pair back.
    void finishesForwardThenBack() const {
        ToolResult forward = tool({"run", "--resume", reg});
        EXPECT_EQ(forward.status, 0) << forward.err;
        EXPECT_EQ(listingOf(mountPoint), whole);
        ToolResult back = tool({"undo", "--resume", reg});
        EXPECT_EQ(back.status, 0) << back.err;
        EXPECT_EQ(listingOf(mountPoint), before);
    }
    std::string reservationNote(std::size_t pair) const {
        return Renamed[pair - 1] + " is an empty file that kodrava2 made to reserve that name for pair " +
               std::to_string(pair) + " (" + Planned[pair - 1] + " >>> " + Renamed[pair - 1] +
               "), left by a run cut off before its rename: kodrava2 undo --resume " + reg +
               " or kodrava2 run --resume " + reg + " removes it and goes on.";
    }

    TempDir home, elsewhere, registers;
    Listing before, whole;
    std::string reg;
};

// The pair whose new name was reserved when the kill came.
class ReservedPair : public CutOffOnACard, public ::testing::WithParamInterface<std::size_t> {
  protected:
    std::string lines(const char* arrow, bool back) const {
        std::vector<std::string> out;
        for (std::size_t k = 0; k < Planned.size(); ++k) {
            bool done = k + 1 < GetParam();
            const char* mark = done == back ? " OK" : " ALREADY";
            out.push_back(back ? Renamed[k] + arrow + Planned[k] + mark
                               : Planned[k] + arrow + Renamed[k] + mark);
        }
        return joinedLines(out);
    }
    std::string removedNote() const {
        std::size_t k = GetParam() - 1;
        return "Removed " + Renamed[k] + ": an empty file kodrava2 had made to reserve that name for pair " +
               std::to_string(GetParam()) + " (" + Planned[k] + " >>> " + Renamed[k] +
               "), left by a run cut off before its rename.";
    }
};

// Cut off at the same pair twice: undo --resume puts every file back, run --resume finishes the run.
TEST_P(ReservedPair, BothVerbsRemoveTheReservationAndCarryOn) {
    struct {
        const char* verb;
        const char* arrow;
        bool back;
        const Listing& after;
    } resumes[] = {{"undo", " undo ", true, before}, {"run", " >>> ", false, whole}};
    for (const auto& resume : resumes) {
        SCOPED_TRACE(resume.verb);
        ASSERT_NO_FATAL_FAILURE(cutOffRun(GetParam()));
        ToolResult r = tool({resume.verb, "--resume", reg});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, lines(resume.arrow, resume.back));
        EXPECT_THAT(r.err, HasSubstr(removedNote()));
        EXPECT_EQ(listingOf(mountPoint), resume.after);
    }
}

// The plain undo keeps its check and names the reservation with the way out: it refuses while later
// new names are missing, and after a kill at the last pair renames the others back and marks that
// one ERR, for its old name holds the file. Either way undo --resume then finishes the job.
TEST_P(ReservedPair, PlainUndoNamesTheReservation) {
    ASSERT_NO_FATAL_FAILURE(cutOffRun(GetParam()));
    auto cut = listingOf(mountPoint);
    ToolResult r = tool({"undo", reg});
    EXPECT_THAT(r.err, HasSubstr(reservationNote(GetParam())));
    if (GetParam() < Planned.size()) {
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(listingOf(mountPoint), cut);
    } else {
        EXPECT_EQ(r.status, 3);
        EXPECT_THAT(r.out, HasSubstr(Renamed.back() + " undo " + Planned.back() + " ERR\n"));
    }
    ToolResult resumed = tool({"undo", "--resume", reg});
    EXPECT_EQ(resumed.status, 0) << resumed.err;
    EXPECT_EQ(listingOf(mountPoint), before);
}

INSTANTIATE_TEST_SUITE_P(Pairs, ReservedPair, ::testing::Values(1, 3, 5),
                         [](const auto& info) { return "Pair" + std::to_string(info.param); });

// An undo cut off in the same way leaves the reservation under an old name, beside the file under
// its new one: both verbs take it for the pair's state, renamed.
TEST_F(CutOffOnACard, AReservationUnderAnOldNameIsRemovedToo) {
    ASSERT_EQ(tool({"run", mountPoint, "--register", reg}).status, 0);
    ASSERT_NO_FATAL_FAILURE(cutOff({"undo", "--resume", reg}, 3, Planned[2], Renamed[2]));
    finishesForwardThenBack();
}

// Cut off three times, each resume in the middle of a pair another cut left beside renamed pairs: a
// run at pair 5, then undo --resume at pair 3, then run --resume at pair 2, which had renamed pair 1
// and found pairs 3 and 4 renamed already. Each reservation is known for the run's all the same.
TEST_F(CutOffOnACard, AReservationBetweenRenamedPairsLeftByAResumeIsRemoved) {
    ASSERT_NO_FATAL_FAILURE(cutOffRun(5));
    ASSERT_NO_FATAL_FAILURE(cutOff({"undo", "--resume", reg}, 3, Planned[2], Renamed[2]));
    ASSERT_NO_FATAL_FAILURE(cutOff({"run", "--resume", reg}, 2, Renamed[1], Planned[1]));
    finishesForwardThenBack();
}

// An empty file of the user's own under a new name is no reservation: both verbs refuse, and nothing
// is removed or renamed, the reservation of the pair before it included.
TEST_F(CutOffOnACard, AUsersEmptyFileUnderANewNameIsRefusedAndKept) {
    ASSERT_NO_FATAL_FAILURE(cutOffRun(3));
    writeFile(file(Renamed[4]), "");
    auto meddled = listingOf(mountPoint);
    for (const char* verb : {"undo", "run"}) {
        ToolResult r = tool({verb, "--resume", reg});
        EXPECT_EQ(r.status, 1) << verb;
        EXPECT_EQ(r.err, "Both names of pair 5 (e.jpg >>> Obrazok5.JPG) are in " + mountPoint +
                             ": the directory changed after the run. Nothing was renamed.\n");
        EXPECT_EQ(listingOf(mountPoint), meddled);
    }
}

// Killed after making the reservation of pair 3 and before stamping it: the empty file is named as
// most likely the run's, with what to do, by both resumes and by the plain undo; once it is deleted,
// undo --resume puts every file back.
TEST_F(CutOffOnACard, AReservationCutOffBeforeItsStampIsNamedWithTheWayOut) {
    ToolResult r =
        tool({"run", mountPoint, "--register", reg, "--force"}, preloaded({"KODRAVA_KILL_BEFORE_STAMP=3"}));
    ASSERT_EQ(r.signal, SIGKILL) << r.err;
    auto cut = listingOf(mountPoint);
    ASSERT_EQ(cut.at(Renamed[2]), "");
    std::string likely = Renamed[2] + " is an empty file under the name that pair 3 (" + Planned[2] +
                         " >>> " + Renamed[2] +
                         ") was to take when a run was cut off: most likely the empty file kodrava2 makes to "
                         "reserve that name, left before the tool could mark it as its own.";
    for (const char* verb : {"undo", "run"}) {
        ToolResult resumed = tool({verb, "--resume", reg});
        EXPECT_EQ(resumed.status, 1) << verb;
        EXPECT_EQ(resumed.err, likely + " If you did not make it, delete " + file(Renamed[2]) +
                                   " and resume again. Nothing was renamed.\n");
        EXPECT_EQ(listingOf(mountPoint), cut);
    }
    ToolResult undo = tool({"undo", reg});
    EXPECT_EQ(undo.status, 1);
    EXPECT_THAT(undo.err, HasSubstr(likely + " If you did not make it, delete " + file(Renamed[2]) +
                                    "; then kodrava2 undo --resume " + reg + " or kodrava2 run --resume " +
                                    reg + " goes on."));
    EXPECT_EQ(listingOf(mountPoint), cut);
    ASSERT_EQ(::unlink(file(Renamed[2]).c_str()), 0);
    ToolResult back = tool({"undo", "--resume", reg});
    EXPECT_EQ(back.status, 0) << back.err;
    EXPECT_EQ(listingOf(mountPoint), before);
}

// On a card, where the run does reserve names, an empty file bearing the reservation's time is still
// no reservation away from where a cut-off run can have been: between two renamed pairs.
TEST_F(CutOffOnACard, AStampedEmptyFileAwayFromTheCutIsKept) {
    ASSERT_EQ(tool({"run", mountPoint, "--register", reg}).status, 0);
    writeFile(file(Planned[2]), "");
    const struct timespec stamp[2] = {{ReservationTime, 0}, {ReservationTime, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file(Planned[2]).c_str(), stamp, 0), 0);
    auto meddled = listingOf(mountPoint);
    for (const char* verb : {"undo", "run"}) {
        ToolResult r = tool({verb, "--resume", reg});
        EXPECT_EQ(r.status, 1) << verb;
        EXPECT_EQ(r.err, "Both names of pair 3 (c.jpg >>> Obrazok3.JPG) are in " + mountPoint +
                             ": the directory changed after the run. Nothing was renamed.\n");
        EXPECT_EQ(listingOf(mountPoint), meddled);
    }
    EXPECT_THAT(tool({"undo", reg}).err, ::testing::Not(HasSubstr("reserve")));
}

} // namespace
} // namespace kd2::test
