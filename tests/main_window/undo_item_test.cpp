// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The way back from every run: "Štart" writes the run into the journal of runs before renaming, and
// "Späť" loads the newest run from there as "Načítaj" loads a register.
#include "main_window/form_fixture.h"
#include "register/journal.h"
#include "register/resume.h"

#include <gmock/gmock.h>

namespace kd2::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class UndoItemTest : public FormTest {
  protected:
    void planThree() {
        touchAll(dir, {"a.JPG", "b.JPG", "c.JPG"});
        show(dir.path());
        ASSERT_TRUE(form().Button3.Enabled());
    }
};

TEST_F(UndoItemTest, StartWritesTheRunIntoTheJournalBeforeRenaming) {
    EXPECT_FALSE(form().Spt1.Enabled());
    planThree();
    pressStart();
    EXPECT_THAT(dir.names(), ElementsAre("Obrazok1.JPG", "Obrazok2.JPG", "Obrazok3.JPG"));
    auto entries = journalEntries(journal.path());
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].kind, JournalKind::Run);
    RegisterPairs reg = readRegisterPairs(entries[0].path);
    EXPECT_EQ(reg.directory, dir.path());
    ASSERT_EQ(reg.pairs.size(), 3u);
    EXPECT_EQ(reg.pairs[1].oldName, "b.JPG");
    EXPECT_EQ(reg.pairs[1].newName, "Obrazok2.JPG");
    EXPECT_TRUE(form().Spt1.Enabled());
}

// "Späť" shows the undo plan as an import does; "Štart" then puts the files back, and that undo is a
// run of the journal too. With every run undone there is nothing left to undo.
TEST_F(UndoItemTest, SpatLoadsTheNewestRunAsAnImportAndStartPutsItBack) {
    planThree();
    pressStart();
    act([&] { form().Spt1.click(); });
    EXPECT_THAT(takeTexts(), IsEmpty());
    EXPECT_EQ(form().StatusBar1.panel(1)(), "UNDO");
    EXPECT_TRUE(form().Button3.Enabled());
    EXPECT_EQ(head(form().RichEdit1, 4),
              std::vector<std::string>({dir.path(), "Obrazok1.JPG undo a.JPG", "Obrazok2.JPG undo b.JPG",
                                        "Obrazok3.JPG undo c.JPG"}));
    pressStart();
    EXPECT_THAT(dir.names(), ElementsAre("a.JPG", "b.JPG", "c.JPG"));
    auto entries = journalEntries(journal.path());
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].kind, JournalKind::Undo);
    act([&] { form().Spt1.click(); });
    EXPECT_THAT(takeTexts(), ElementsAre(main_window_texts::NothingToUndo));
    EXPECT_FALSE(form().Spt1.Enabled());
    EXPECT_THAT(dir.names(), ElementsAre("a.JPG", "b.JPG", "c.JPG"));
}

// Without a journal there is no way back: the user is asked; No renames nothing and leaves "Štart"
// to be pressed again, Yes renames.
TEST_F(UndoItemTest, AJournalThatCannotBeWrittenAsksBeforeRenaming) {
    planThree();
    setenv("KODRAVA_STATE", home.file("kd2.sys/journal").c_str(), 1);
    dialogs.confirmAnswers = {false};
    pressStart();
    auto asked = takeTexts();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_THAT(asked[0], ::testing::HasSubstr("Záznam do denníka behov sa nepodarilo zapísať"));
    EXPECT_THAT(dir.names(), ElementsAre("a.JPG", "b.JPG", "c.JPG"));
    EXPECT_TRUE(form().Button3.Enabled());
    EXPECT_FALSE(form().LastRun.has_value());
    dialogs.confirmAnswers = {true};
    pressStart();
    EXPECT_THAT(dir.names(), ElementsAre("Obrazok1.JPG", "Obrazok2.JPG", "Obrazok3.JPG"));
}

} // namespace
} // namespace kd2::test
