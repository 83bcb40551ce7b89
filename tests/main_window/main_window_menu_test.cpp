// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "support/scripted_dialogs.h"
#include "main_window/application.h"
#include "main_window/main_window_texts.h"
#include "messages/errors.h"
#include "support/recording_printer.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kd2::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A main window over a directory of three pictures, with installed support files and a recording printer.
class MainWindowMenuTest : public ::testing::Test {
  protected:
    // Members are destroyed in reverse order of declaration, so app, the last of them, goes first,
    // while the folders, the dialogs and the printer it was given still exist. Keep it last.
    TempDir home, pictures;
    ScriptedDialogs dialogs;
    RecordingPrinter printer;
    std::unique_ptr<Application> app;

    // The support files and the pictures must be in place before the window is built on their
    // folders. FormShow and the first timer tick then finish the start-up, after which the
    // register already holds the plan for the three pictures.
    void SetUp() override {
        installSupportFiles({home.path()});
        for (const char* name : {"a.JPG", "b.JPG", "c.JPG"})
            pictures.touch(name);
        app = std::make_unique<Application>(dialogs, SupportFiles{home.path()}, pictures.path());
        form().usePrinter(printer);
        form().dispatch([&] { form().FormShow(); });
        form().dispatch([&] { form().Timer1.tick(); });
    }
    TForm1& form() { return app->form1; }
};

// No menu item is clicked first, so this covers the printing setting as a fresh installation
// leaves it.
TEST_F(MainWindowMenuTest, PrintingForbiddenByTheSettingsShowsTheMessageAndPrintsNothing) {
    form().dispatch([&] { form().Button7.click(); });
    EXPECT_THAT(dialogs.texts(), ElementsAre(main_window_texts::NotAllowed));
    EXPECT_THAT(printer.jobs, IsEmpty());
}

// Only the click on Povolen1 sets this apart from the forbidden case above.
TEST_F(MainWindowMenuTest, PrintingAllowedPrintsTheWholeRegisterAsOneJobWithoutAQuestion) {
    form().dispatch([&] { form().Povolen1.click(); });
    form().dispatch([&] { form().Button7.click(); });
    // An ASSERT, since jobs[0] may not be read when nothing was printed.
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0].title, "Protokol");
    const std::string& dir = form().workingDirectory();
    // The job is the register's lines joined by line breaks, with none after the last. Three files
    // from index 1 need one digit, hence Obrazok1 and not Obrazok01.
    EXPECT_EQ(printer.jobs[0].text, dir + "\na.JPG >>> Obrazok1.JPG\nb.JPG >>> Obrazok2.JPG\nc.JPG >>> "
                                          "Obrazok3.JPG");
    EXPECT_THAT(dialogs.texts(), IsEmpty());
}

// A printer that fails as a missing or unreachable one does.
class FailingPrinter : public Printer {
  public:
    void print(const std::string&, const std::string&) override { throw PlatformError("printer gone"); }
    bool setUp() override { throw PlatformError("no printer"); }
};

// Each handler must turn the exception into a message and let none escape from dispatch. The lines
// are copied after printing is allowed, so only the two failed calls lie between the copies.
TEST_F(MainWindowMenuTest, APrintingErrorIsShownAndTheRegisterStays) {
    FailingPrinter failing;
    form().usePrinter(failing);
    form().dispatch([&] { form().Povolen1.click(); });
    auto before = form().RichEdit1.lines();
    form().dispatch([&] { form().Button7.click(); });
    form().dispatch([&] { form().Tlaiare1.click(); });
    EXPECT_THAT(dialogs.texts(), ElementsAre("printer gone", "no printer"));
    EXPECT_EQ(form().RichEdit1.lines(), before);
}

// Printing is still forbidden here, yet the set-up dialog runs: the setting does not cover it.
TEST_F(MainWindowMenuTest, PrinterSetUpRunsThePrintersDialog) {
    form().dispatch([&] { form().Tlaiare1.click(); });
    EXPECT_EQ(printer.setUps, 1);
}

// Recording callbacks replace the real side windows. The buttons are pressed first and the menu
// items after them, so two crossed targets would show up in the order of the names.
TEST_F(MainWindowMenuTest, PictureButtonsOpenWhatTheirMenuItemsOpen) {
    std::vector<std::string> opened;
    form().sideWindows = {[&] { opened.push_back("help"); }, [&] { opened.push_back("about"); },
                          [&] { opened.push_back("viewer"); }, [&] { opened.push_back("player"); }};
    for (Button* b : {&form().BitBtn1, &form().BitBtn2, &form().BitBtn5, &form().BitBtn6})
        form().dispatch([&] { b->click(); });
    for (MenuItem* m : {&form().Pomoc1, &form().Autor1, &form().Obrzky1, &form().Wav1})
        form().dispatch([&] { m->click(); });
    EXPECT_THAT(opened,
                ElementsAre("help", "about", "viewer", "player", "help", "about", "viewer", "player"));
}

// No answer is scripted for the question, and the window must then stay open.
TEST_F(MainWindowMenuTest, TheExitButtonIsTheExit) {
    form().dispatch([&] { form().BitBtn4.click(); });
    EXPECT_THAT(dialogs.texts(), ElementsAre(main_window_texts::ExitQuestion));
    EXPECT_FALSE(form().Closed());
}

TEST_F(MainWindowMenuTest, TheHintSwitchReachesTheInformationPanelAndThePictureButtons) {
    form().dispatch([&] { form().Zapnut1.click(); });
    // The vector's type is spelled out so that each address converts to Control*.
    for (Control* c :
         std::vector<Control*>{&form().Panel6, &form().RichEdit1View, &form().BitBtn1, &form().BitBtn2,
                               &form().BitBtn4, &form().BitBtn5, &form().BitBtn6})
        EXPECT_TRUE(c->ShowHint());
    form().dispatch([&] { form().Vypnut1.click(); });
    EXPECT_FALSE(form().Panel6.ShowHint());
}

} // namespace
} // namespace kd2::test
