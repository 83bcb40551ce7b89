// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "register/register_fixture.h"

#include <gmock/gmock.h>

namespace kd2::test {
namespace {

using ::testing::IsEmpty;

// Takes one directory through a whole cycle and expects it back with the same names and bytes. The
// register is exported from the plan before the run renames anything, and importing it afterwards
// turns the same start button into the undo.
class RoundTripTest : public RegisterTest {
  protected:
    TempDir dir, out;
};

TEST_F(RoundTripTest, PlanExportRunImportUndoLeavesTheDirectoryAsItWas) {
    dir.touch("DSC0001.JPG", "first picture");
    dir.touch("dsc0002.JPG", "second picture");
    dir.touch("IMG_9.JPG", "third picture");
    dir.touch("notes.txt", "not planned");
    dir.mkdir("album.JPG"); // a directory is neither listed nor renamed
    auto original = contents(dir.path());
    start();
    show(dir.path());
    auto& f = form();
    ASSERT_EQ(f.FileCount, 3);

    exportTo(out.file("trip.kd2"));
    pressStart();
    ASSERT_THAT(takeTexts(), IsEmpty());
    ASSERT_EQ(f.LastRun.value().failed, 0);
    auto renamed = contents(dir.path());
    // Guards against an empty success: if the run had renamed nothing, the final comparison with
    // original would hold anyway.
    ASSERT_NE(renamed, original);
    ASSERT_EQ(renamed.count("Obrazok1.JPG"), 1u);

    importFrom(out.file("trip.kd2"));
    ASSERT_THAT(takeTexts(), IsEmpty());
    ASSERT_EQ(f.StatusBar1.panel(1)(), "UNDO");
    ASSERT_TRUE(f.Button3.Enabled());
    pressStart();

    EXPECT_THAT(takeTexts(), IsEmpty());
    EXPECT_TRUE(f.LastRun.has_value());
    EXPECT_EQ(f.LastRun.value().pairs.size(), 3u);
    EXPECT_EQ(f.LastRun.value().failed, 0);
    EXPECT_FALSE(f.Button3.Enabled());
    EXPECT_EQ(contents(dir.path()), original);
    // contents() leaves directories out, so album.JPG is checked separately; with the four files
    // it makes the five names below.
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("album.JPG")));
    EXPECT_EQ(dir.names().size(), 5u);
}

} // namespace
} // namespace kd2::test
