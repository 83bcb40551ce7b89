// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The engine's run as plain values, without any window: a mark and, for a failed rename, its errno.
#include "engine/rename_run.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>

namespace kd2::test {
namespace {

using ::testing::ElementsAre;

TEST(RunInterface, MarksEachPairAndKeepsTheErrnoOfAFailedRename) {
    TempDir dir;
    dir.touch("a.jpg", "a");
    dir.touch("c.jpg", "c");
    dir.touch("taken.jpg", "taken");
    RunResult run = runPairs(dir.path(), {{"a.jpg", "A.JPG"}, {"gone.jpg", "B.JPG"}, {"c.jpg", "taken.jpg"}});
    ASSERT_EQ(run.pairs.size(), 3u);
    EXPECT_EQ(run.pairs[0].mark, PairMark::Ok);
    EXPECT_EQ(run.pairs[0].error, 0);
    EXPECT_EQ(run.pairs[1].mark, PairMark::Err);
    EXPECT_EQ(run.pairs[1].error, ENOENT);
    EXPECT_EQ(run.pairs[2].mark, PairMark::Err);
    EXPECT_EQ(run.pairs[2].error, EEXIST);
    EXPECT_EQ(run.failed, 2);
    EXPECT_THAT(dir.names(), ElementsAre("A.JPG", "c.jpg", "taken.jpg"));
    EXPECT_EQ(readFile(dir.file("taken.jpg")), "taken");
}

TEST(RunInterface, ADirectoryRenamedIsErrForTheWindowButOkForAResume) {
    TempDir dir;
    dir.mkdir("one");
    dir.mkdir("two");
    RunResult marked = runPairs(dir.path(), {{"one", "ONE"}}, PairCheck::TargetIsFile);
    RunResult resumed = runPairs(dir.path(), {{"two", "TWO"}}, PairCheck::RenameOnly);
    EXPECT_EQ(marked.pairs[0].mark, PairMark::Err);
    EXPECT_EQ(marked.pairs[0].error, 0);
    EXPECT_EQ(resumed.pairs[0].mark, PairMark::Ok);
    EXPECT_THAT(dir.names(), ElementsAre("ONE", "TWO"));
}

TEST(RunInterface, ReportsEachPairBeforeItsRename) {
    TempDir dir;
    dir.touch("a");
    dir.touch("b");
    std::vector<std::pair<std::size_t, std::vector<std::string>>> seen;
    runPairs(dir.path(), {{"a", "x"}, {"b", "y"}}, PairCheck::TargetIsFile, [&](std::size_t k) {
        seen.push_back({k, dir.names()});
    });
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, 0u);
    EXPECT_THAT(seen[0].second, ElementsAre("a", "b"));
    EXPECT_EQ(seen[1].first, 1u);
    EXPECT_THAT(seen[1].second, ElementsAre("b", "x"));
}

// A pair whose new name is taken stops an all-or-nothing run: what was done is renamed back, last
// first, and nothing after it is tried.
TEST(RunInterface, AllOrNothingRenamesBackAtTheFirstFailure) {
    TempDir dir;
    for (const char* n : {"a", "b", "c", "d", "taken"})
        dir.touch(n);
    std::vector<std::pair<std::size_t, std::vector<std::string>>> seen;
    RunResult run = runAllOrNothing(dir.path(), {{"a", "A"}, {"b", "B"}, {"c", "taken"}, {"d", "D"}},
                                    PairCheck::TargetIsFile, [&](std::size_t k) {
                                        seen.push_back({k, {}});
                                    });
    EXPECT_TRUE(run.rolledBack);
    EXPECT_EQ(run.failed, 1);
    ASSERT_EQ(run.pairs.size(), 4u);
    EXPECT_EQ(run.pairs[0].mark, PairMark::Back);
    EXPECT_EQ(run.pairs[1].mark, PairMark::Back);
    EXPECT_EQ(run.pairs[2].mark, PairMark::Err);
    EXPECT_EQ(run.pairs[2].error, EEXIST);
    EXPECT_EQ(run.pairs[3].mark, PairMark::NotRun);
    for (const auto& p : run.pairs)
        EXPECT_EQ(p.backError, 0);
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_THAT(dir.names(), ElementsAre("a", "b", "c", "d", "taken"));

    RunResult whole = runAllOrNothing(dir.path(), {{"a", "A"}, {"b", "B"}});
    EXPECT_FALSE(whole.rolledBack);
    EXPECT_EQ(whole.pairs[0].mark, PairMark::Ok);
    EXPECT_EQ(whole.pairs[1].mark, PairMark::Ok);
    EXPECT_THAT(dir.names(), ElementsAre("A", "B", "c", "d", "taken"));
}

// A folder renamed is no file under the new name: the pair fails though its rename went through, so
// the rollback renames it back too.
TEST(RunInterface, AllOrNothingPutsBackAFailedPairWhoseRenameWentThrough) {
    TempDir dir;
    dir.touch("a");
    dir.mkdir("folder");
    RunResult run = runAllOrNothing(dir.path(), {{"a", "A"}, {"folder", "FOLDER"}, {"c", "C"}});
    EXPECT_TRUE(run.rolledBack);
    EXPECT_EQ(run.pairs[0].mark, PairMark::Back);
    EXPECT_EQ(run.pairs[1].mark, PairMark::Err);
    EXPECT_EQ(run.pairs[1].error, 0);
    EXPECT_EQ(run.pairs[1].backError, 0);
    EXPECT_EQ(run.pairs[2].mark, PairMark::NotRun);
    EXPECT_THAT(dir.names(), ElementsAre("a", "folder"));
}

TEST(RunInterface, ADirectoryThatCannotBeOpenedFailsEveryPairWithItsErrno) {
    TempDir dir;
    RunResult run = runPairs(dir.file("missing"), {{"a", "b"}});
    ASSERT_EQ(run.pairs.size(), 1u);
    EXPECT_EQ(run.pairs[0].mark, PairMark::Err);
    EXPECT_EQ(run.pairs[0].error, ENOENT);
}

// A volume that reports an error for a rename it made, as network and FUSE volumes can after the
// fact, or that goes away, answering every call with ENOTCONN from a chosen rename on.
class UnsureVolume : public FileSystemCalls {
  public:
    int errorAfter = 0; // the rename, counted from 1, that renames and reports EIO
    int goneAt = 0;     // the rename from which the volume answers nothing

    int renameNoReplace(int d, const char* from, const char* to) override {
        ++renames_;
        if (gone()) return notConnected();
        int result = FileSystemCalls::renameNoReplace(d, from, to);
        if (result != 0 || renames_ != errorAfter) return result;
        errno = EIO;
        return -1;
    }
    int stat(int d, const char* name, struct stat* st, int flags) override {
        return gone() ? notConnected() : FileSystemCalls::stat(d, name, st, flags);
    }

  private:
    bool gone() const { return goneAt != 0 && renames_ >= goneAt; }
    static int notConnected() {
        errno = ENOTCONN;
        return -1;
    }
    int renames_ = 0;
};

struct FailureCase {
    const char* name;
    RenamePair second; // the pair that fails, between a -> A and c -> C
    int errorAfter, goneAt;
    int error;          // of that pair
    AfterFailure found; // what the run found under its names
    PairMark first;     // pair 1 after the rollback
    std::vector<std::string> left;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

const FailureCase failureCases[] = {
    {"NoOldName", {"x", "B"}, 0, 0, ENOENT, AfterFailure::AsReported, PairMark::Back, {"a", "b", "c"}},
    {"NewNameTaken", {"b", "c"}, 0, 0, EEXIST, AfterFailure::AsReported, PairMark::Back, {"a", "b", "c"}},
    // Pair 1 cannot be put back either: it keeps its mark and its new name.
    {"VolumeGoneAway", {"b", "B"}, 0, 2, ENOTCONN, AfterFailure::Unknown, PairMark::Ok, {"A", "b", "c"}},
};

class AllOrNothingFailure : public ::testing::TestWithParam<FailureCase> {};

// A failed rename is not taken at its word: its two names tell what it did, and each pair that went
// through is renamed back.
TEST_P(AllOrNothingFailure, LooksAtBothNamesOfTheFailedPair) {
    const FailureCase& c = GetParam();
    TempDir dir;
    for (const char* n : {"a", "b", "c"})
        dir.touch(n);
    UnsureVolume volume;
    volume.errorAfter = c.errorAfter;
    volume.goneAt = c.goneAt;
    RunResult run =
        runAllOrNothing(dir.path(), {{"a", "A"}, c.second, {"c", "C"}}, PairCheck::TargetIsFile, {}, volume);
    EXPECT_TRUE(run.rolledBack);
    EXPECT_EQ(run.pairs[1].mark, PairMark::Err);
    EXPECT_EQ(run.pairs[1].error, c.error);
    EXPECT_EQ(run.pairs[1].found, c.found);
    EXPECT_EQ(run.pairs[1].backError, 0);
    EXPECT_EQ(run.pairs[0].mark, c.first);
    EXPECT_EQ(run.pairs[0].backError, c.first == PairMark::Back ? 0 : ENOTCONN);
    EXPECT_EQ(run.pairs[2].mark, PairMark::NotRun);
    EXPECT_EQ(dir.names(), c.left);
}

INSTANTIATE_TEST_SUITE_P(Cases, AllOrNothingFailure, ::testing::ValuesIn(failureCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every run looks at both names of a rename that reported an error: one that moved the file is Ok
// and keeps its errno as a note, so the all-or-nothing run goes on; one that moved nothing is Err.
TEST(RunInterface, ARenameThatReportsAnErrorAfterMovingTheFileIsOk) {
    using Run = RunResult (*)(const std::string&, const std::vector<RenamePair>&, PairCheck,
                              const RunProgress&, FileSystemCalls&);
    struct {
        const char* name;
        Run run;
        PairCheck check;
    } runs[] = {{"plain", runPairs, PairCheck::TargetIsFile},
                {"resume", runPairs, PairCheck::RenameOnly},
                {"all or nothing", runAllOrNothing, PairCheck::TargetIsFile}};
    for (const auto& r : runs) {
        SCOPED_TRACE(r.name);
        TempDir dir;
        for (const char* n : {"a", "b", "c"})
            dir.touch(n, n);
        UnsureVolume volume;
        volume.errorAfter = 2;
        RunResult run = r.run(dir.path(), {{"a", "A"}, {"b", "B"}, {"c", "C"}}, r.check, {}, volume);
        EXPECT_FALSE(run.rolledBack);
        EXPECT_EQ(run.failed, 0);
        ASSERT_EQ(run.pairs.size(), 3u);
        EXPECT_EQ(run.pairs[1].mark, PairMark::Ok);
        EXPECT_EQ(run.pairs[1].error, EIO);
        EXPECT_EQ(run.pairs[1].found, AfterFailure::Renamed);
        for (std::size_t k : {0u, 2u}) {
            EXPECT_EQ(run.pairs[k].mark, PairMark::Ok);
            EXPECT_EQ(run.pairs[k].error, 0);
        }
        EXPECT_THAT(dir.names(), ElementsAre("A", "B", "C"));
        EXPECT_EQ(readFile(dir.file("B")), "b");
    }
}

// What a rename that reported an error left decides its mark, in a plain run: the file under its
// old name, under neither name, or something other than a regular file under the new one is Err.
TEST(RunInterface, ARenameThatReportsAnErrorIsErrUnlessItsFileBearsTheNewName) {
    struct {
        const char* name;
        RenamePair pair;
        int errorAfter, goneAt;
        int error;
        AfterFailure found;
    } cases[] = {
        {"NothingMoved", {"b", "taken"}, 0, 0, EEXIST, AfterFailure::AsReported},
        {"NoOldName", {"x", "B"}, 0, 0, ENOENT, AfterFailure::AsReported},
        {"AFolderMoved", {"folder", "FOLDER"}, 1, 0, EIO, AfterFailure::Renamed},
        {"VolumeGoneAway", {"b", "B"}, 0, 1, ENOTCONN, AfterFailure::Unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.touch("b");
        dir.touch("taken");
        dir.mkdir("folder");
        UnsureVolume volume;
        volume.errorAfter = c.errorAfter;
        volume.goneAt = c.goneAt;
        RunResult run = runPairs(dir.path(), {c.pair}, PairCheck::TargetIsFile, {}, volume);
        ASSERT_EQ(run.pairs.size(), 1u);
        EXPECT_EQ(run.pairs[0].mark, PairMark::Err);
        EXPECT_EQ(run.pairs[0].error, c.error);
        EXPECT_EQ(run.pairs[0].found, c.found);
        EXPECT_EQ(run.failed, 1);
    }
}

} // namespace
} // namespace kd2::test
