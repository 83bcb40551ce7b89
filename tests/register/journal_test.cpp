// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The journal of runs as plain values: its entries, their numbers, their pruning, and the state of
// each run read from the disk.
#include "register/journal.h"
#include "register/resume.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <thread>

namespace kd2::test {
namespace {

using ::testing::ElementsAre;

// Checks the journal's functions directly, without a window. Most tests build a register with
// pairsIn, which makes up names such as old1.jpg and new1.jpg but creates no files, write it with
// writeJournalEntry and read the folder back through journalEntries. The JournalState tests
// instead create some of those names on disk and ask stateNow what became of the run. The
// JournalFolder cases set environment variables and check which folder results. Apart from those
// variables, which belong to the whole process, the tests share no state.
RegisterPairs pairsIn(const std::string& directory, int count) {
    RegisterPairs reg{directory, {}};
    for (int i = 1; i <= count; ++i)
        reg.pairs.push_back({"old" + std::to_string(i) + ".jpg", "new" + std::to_string(i) + ".jpg"});
    return reg;
}

// Keeps the order of the entries, so a comparison with ElementsAre checks the sorting too.
std::vector<int> numbersOf(const std::vector<JournalEntry>& entries) {
    std::vector<int> out;
    for (const auto& e : entries)
        out.push_back(e.number);
    return out;
}

TEST(Journal, EntriesCountUpAndReadBackAsRegistersNewestFirst) {
    TempDir state, dir;
    // The path is not created here, so the first write has to make the folder.
    std::string folder = state.file("kodrava2");
    JournalEntry first = writeJournalEntry(folder, pairsIn(dir.path(), 2), JournalKind::Run, 1000000000);
    // The times are fixed and 60 seconds apart. 1000000000 is 2001-09-09 01:46:40 UTC, written
    // 20010909T014640Z in an entry's file name.
    JournalEntry second = writeJournalEntry(folder, pairsIn(dir.path(), 3), JournalKind::Undo, 1000000060);
    EXPECT_EQ(first.number, 1);
    EXPECT_EQ(second.number, 2);
    auto entries = journalEntries(folder);
    EXPECT_THAT(numbersOf(entries), ElementsAre(2, 1));
    EXPECT_EQ(entries[0].kind, JournalKind::Undo);
    EXPECT_EQ(entries[0].time, 1000000060);
    // Newest first puts the entry written first at index 1.
    EXPECT_EQ(entries[1].path, first.path);
    RegisterPairs back = readRegisterPairs(second.path);
    EXPECT_EQ(back.directory, dir.path());
    ASSERT_EQ(back.pairs.size(), 3u);
    EXPECT_EQ(back.pairs[2].newName, "new3.jpg");
}

// Files that are no entry of the journal's naming are neither listed nor counted.
TEST(Journal, OtherFilesInTheFolderAreNoEntries) {
    TempDir state, dir;
    // Each name misses the pattern in one way: a different kind of file, a trailing tilde, a time
    // that is too short, no number at all.
    for (const char* name : {"notes.txt", "000009-20010909T014640Z-run.kd2~", "000009-2001-run.kd2", "x.kd2"})
        state.touch(name);
    state.mkdir("000008-20010909T014640Z-run.kd2.d");
    EXPECT_TRUE(journalEntries(state.path()).empty());
    // Were the 000009 or 000008 names counted, this number would be 10 or 9.
    EXPECT_EQ(writeJournalEntry(state.path(), pairsIn(dir.path(), 1), JournalKind::Run).number, 1);
}

// Two runs at once: each takes a number of its own, and every entry is whole.
TEST(Journal, RunsAtOnceNeverShareAnEntry) {
    TempDir state, dir;
    constexpr int Writers = 8, Each = 10;
    std::vector<std::thread> writers;
    // Sized before the threads start, so each one appends to its own inner vector and no lock is
    // needed.
    std::vector<std::vector<JournalEntry>> written(Writers);
    for (int w = 0; w < Writers; ++w)
        writers.emplace_back([&, w] {
            // Writer w stores w + 1 pairs, so an entry overwritten by or mixed with another
            // writer's shows up as a wrong count below.
            for (int i = 0; i < Each; ++i)
                written[w].push_back(
                    writeJournalEntry(state.path(), pairsIn(dir.path(), w + 1), JournalKind::Run));
        });
    for (auto& t : writers)
        t.join();
    // A set drops duplicates, so 80 paths remain only if no two writes were given the same file.
    std::set<std::string> paths;
    for (int w = 0; w < Writers; ++w)
        for (const auto& e : written[w]) {
            paths.insert(e.path);
            EXPECT_EQ(readRegisterPairs(e.path).pairs.size(), static_cast<std::size_t>(w + 1));
        }
    EXPECT_EQ(paths.size(), static_cast<std::size_t>(Writers * Each));
    // Also needs JournalKeeps to be at least 80, or pruning would remove some of these entries.
    EXPECT_EQ(journalEntries(state.path()).size(), static_cast<std::size_t>(Writers * Each));
}

TEST(Journal, KeepsTheNewestEntriesAndNeverReusesANumber) {
    TempDir state, dir;
    // Five more than are kept, so numbers 1 to 5 are pruned and 6 becomes the oldest.
    for (std::size_t i = 0; i < JournalKeeps + 5; ++i)
        writeJournalEntry(state.path(), pairsIn(dir.path(), 1), JournalKind::Run);
    auto entries = journalEntries(state.path());
    ASSERT_EQ(entries.size(), JournalKeeps);
    EXPECT_EQ(entries.front().number, static_cast<int>(JournalKeeps) + 5);
    EXPECT_EQ(entries.back().number, 6);
    // The next number follows the highest one present; counting the files would give JournalKeeps
    // + 1, which is already taken.
    EXPECT_EQ(writeJournalEntry(state.path(), pairsIn(dir.path(), 1), JournalKind::Run).number,
              static_cast<int>(JournalKeeps) + 6);
}

// A directory whose path holds a line break cannot be a register's first line: no entry is written.
TEST(Journal, ADirectoryThatNoRegisterCanNameIsRefused) {
    TempDir state;
    // The directory need not exist for this: the line break alone would split the register's first
    // line in two.
    EXPECT_THROW(writeJournalEntry(state.path(), pairsIn("/tmp/a\nb", 1), JournalKind::Run), PlatformError);
    EXPECT_TRUE(journalEntries(state.path()).empty());
}

struct StateCase {
    const char* label;
    std::vector<const char*> present; // the names in the directory
    RunState state;
};

class JournalState : public ::testing::TestWithParam<StateCase> {};

// The files are created empty, since the state depends on which names exist. The register always
// has three pairs, whatever the case creates.
TEST_P(JournalState, IsReadFromTheDisk) {
    TempDir dir;
    for (const char* name : GetParam().present)
        dir.touch(name);
    EXPECT_EQ(stateNow(pairsIn(dir.path(), 3)), GetParam().state);
}

// CutOff requires the new names to come first and the old ones after them. OneGone has neither
// name of pair 3, and BothNames has both names of pair 1, so no point of a run explains them.
INSTANTIATE_TEST_SUITE_P(
    Cases, JournalState,
    ::testing::Values(StateCase{"Done", {"new1.jpg", "new2.jpg", "new3.jpg"}, RunState::Done},
                      StateCase{"Undone", {"old1.jpg", "old2.jpg", "old3.jpg"}, RunState::Undone},
                      StateCase{"CutOff", {"new1.jpg", "old2.jpg", "old3.jpg"}, RunState::CutOff},
                      // A run goes in order: a later pair renamed before an earlier one is not its doing.
                      StateCase{"OutOfOrder", {"old1.jpg", "new2.jpg", "old3.jpg"}, RunState::Changed},
                      StateCase{"OneGone", {"new1.jpg", "new2.jpg"}, RunState::Changed},
                      StateCase{
                          "BothNames", {"new1.jpg", "old1.jpg", "new2.jpg", "new3.jpg"}, RunState::Changed}),
    [](const auto& info) { return std::string(info.param.label); });

// A directory that cannot be looked at gives a state like any other and does not throw.
TEST(JournalState, OfAMissingDirectoryIsChanged) {
    EXPECT_EQ(stateNow(pairsIn("/nonexistent/kodrava2", 1)), RunState::Changed);
    EXPECT_EQ(stateNow(pairsIn("relative/dir", 1)), RunState::Changed);
}

// The first three are the values of KODRAVA_STATE, XDG_STATE_HOME and HOME, with null for unset. A
// null `folder` means that journalFolder() must throw.
struct FolderCase {
    const char* state;
    const char* xdg;
    const char* home;
    const char* folder;
};

class JournalFolder : public ::testing::TestWithParam<FolderCase> {};

// setenv needs a real string, so null is turned into removing the variable; the 1 makes it replace
// an existing value.
void setOrUnset(const char* name, const char* value) {
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

// Sets or clears all three variables in each case, because values left by an earlier test would
// otherwise decide the result.
TEST_P(JournalFolder, FollowsTheStateVariables) {
    const FolderCase& c = GetParam();
    setOrUnset("KODRAVA_STATE", c.state);
    setOrUnset("XDG_STATE_HOME", c.xdg);
    setOrUnset("HOME", c.home);
    if (c.folder)
        EXPECT_EQ(journalFolder(), c.folder);
    else
        EXPECT_THROW(journalFolder(), PlatformError);
}

// The cases run in order of precedence. KODRAVA_STATE is used as it stands, while XDG_STATE_HOME
// gets "/kodrava2" appended and HOME gets "/.local/state/kodrava2".
INSTANTIATE_TEST_SUITE_P(Cases, JournalFolder,
                         ::testing::Values(FolderCase{"/s/j", "/x", "/h", "/s/j"},
                                           FolderCase{nullptr, "/x", "/h", "/x/kodrava2"},
                                           // A relative XDG_STATE_HOME is no setting at all.
                                           FolderCase{nullptr, "rel", "/h", "/h/.local/state/kodrava2"},
                                           FolderCase{nullptr, nullptr, "/h", "/h/.local/state/kodrava2"},
                                           FolderCase{nullptr, nullptr, nullptr, nullptr}));

} // namespace
} // namespace kd2::test
