// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "controls/scripted_dialogs.h"
#include "main_window/application.h"
#include "main_window/main_window_texts.h"
#include "settings/support_files.h"
#include "support/exfat_fixture.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace kd2::test {
namespace {

class ExfatWindow : public ExfatTest {
  protected:
    void SetUp() override {
        ExfatTest::SetUp();
        if (IsSkipped()) return;
        installSupportFiles({home.path()});
        for (const char* n : {"DSC1.JPG", "DSC2.JPG", "DSC3.JPG"})
            writeFile(file(n), n);
        f.dispatch([&] { f.Timer1.tick(); });
    }
    void planTheCard() {
        f.dispatch([&] { f.DirectoryListBox1.setDirectory(mountPoint); });
    }
    void folderLikeTheSecondNewName() {
        std::filesystem::create_directory(file("obrazok2.jpg"));
        writeFile(file("obrazok2.jpg/inside"), "inside");
    }

    TempDir home;
    ScriptedDialogs dialogs;
    Application app{dialogs, SupportFiles{home.path()}};
    TForm1& f = app.form1;
};

// The card takes a folder obrazok2.jpg for Obrazok2.JPG: the plan reports it as the card sees it.
TEST_F(ExfatWindow, APlanOnACardFindsANameTakenInAnotherLetterCase) {
    folderLikeTheSecondNewName();
    planTheCard();
    EXPECT_FALSE(f.Button3.Enabled());
    EXPECT_EQ(f.StatusBar1.panel(1)(), "ERROR");
    EXPECT_EQ(f.RichEdit1.get(9), "Obrazok2.JPG");
    EXPECT_EQ(f.DupLine, 10);
}

// A case-only rename on a card: the report keeps its texts, and a message says why the file's own
// name counts as taken.
TEST_F(ExfatWindow, ACaseOnlyRenameOnACardSaysThatTheCardIgnoresLetterCase) {
    for (int i = 1; i <= 3; ++i)
        std::filesystem::rename(file("DSC" + std::to_string(i) + ".JPG"),
                                file("obrazok" + std::to_string(i) + ".jpg"));
    f.dispatch([&] { f.Edit2.Text = "jpg"; });
    planTheCard();
    f.dispatch([&] { f.Button6Click(); });

    EXPECT_FALSE(f.Button3.Enabled());
    EXPECT_EQ(f.Label11.Caption(), "CHYBA Nové meno súboru už existuje.");
    EXPECT_EQ(f.RichEdit1.get(9), "Obrazok1.jpg");
    EXPECT_EQ(f.RichEdit1.get(11), "Obrazok3.jpg");
    auto texts = dialogs.texts();
    ASSERT_EQ(texts.size(), 2u) << ::testing::PrintToString(texts); // the list's plan, then the button's
    EXPECT_EQ(texts[1], main_window_texts::caseOnlyDuplicates(mountPoint, 3));
    EXPECT_THAT(texts[1], ::testing::HasSubstr("nerozlišuje veľké a malé písmená"));
    EXPECT_TRUE(std::filesystem::exists(file("obrazok1.jpg")));
}

// The folder comes after the plan: the run on the card must still not touch it.
TEST_F(ExfatWindow, ARunOnACardThatIgnoresLetterCaseReplacesNothing) {
    planTheCard();
    ASSERT_TRUE(f.Button3.Enabled()) << ::testing::PrintToString(dialogs.texts());
    folderLikeTheSecondNewName();

    f.dispatch([&] { f.Button3.click(); });

    EXPECT_THAT(dialogs.texts(), ::testing::IsEmpty());
    EXPECT_EQ(f.RichEdit1.get(1), "DSC1.JPG >>> Obrazok1.JPG OK");
    EXPECT_EQ(f.RichEdit1.get(2), "DSC2.JPG >>> Obrazok2.JPG ERR");
    EXPECT_EQ(f.RichEdit1.get(3), "DSC3.JPG >>> Obrazok3.JPG OK");
    EXPECT_EQ(f.LastRun->failed, 1);
    EXPECT_EQ(readFile(file("Obrazok1.JPG")), "DSC1.JPG");
    EXPECT_EQ(readFile(file("DSC2.JPG")), "DSC2.JPG");
    EXPECT_EQ(readFile(file("Obrazok3.JPG")), "DSC3.JPG");
    EXPECT_TRUE(std::filesystem::is_directory(file("obrazok2.jpg")));
    EXPECT_EQ(readFile(file("obrazok2.jpg/inside")), "inside");
}

// A card refuses ":" in a name: the plan says so, as for a lowered start index, and "Štart" stays
// disabled, where the run could only mark every pair ERR. The base typed again plans as before.
TEST_F(ExfatWindow, APlanOnACardRefusesANameTheCardCannotHold) {
    f.dispatch([&] { f.Edit1.Text = "a:b"; });
    planTheCard();
    EXPECT_FALSE(f.Button3.Enabled());
    EXPECT_EQ(f.StatusBar1.panel(1)(), "ERROR");
    EXPECT_TRUE(f.NewNameRefused);
    ASSERT_EQ(dialogs.texts().size(), 1u);
    EXPECT_THAT(dialogs.texts()[0],
                ::testing::HasSubstr("the exFAT volume of " + mountPoint + " refuses \":\""));
    EXPECT_EQ(f.RichEdit1.get(1), "DSC1.JPG >>> a:b1.JPG");

    f.dispatch([&] { f.Edit1.Text = "Obrazok"; });
    f.dispatch([&] { f.Button6.click(); });
    EXPECT_TRUE(f.Button3.Enabled());
    EXPECT_EQ(f.StatusBar1.panel(1)(), "RENAME");
    EXPECT_FALSE(f.NewNameRefused);
    EXPECT_EQ(dialogs.texts().size(), 1u) << ::testing::PrintToString(dialogs.texts());
}

} // namespace
} // namespace kd2::test
