// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "support/scripted_dialogs.h"
#include "help/window_texts.h"
#include "main_window/application.h"
#include "settings/support_files.h"
#include "support/recording_printer.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace kd2::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The help window as the program holds it: fed by the main window's settings and hint switch.
class ApplicationHelpTest : public ::testing::Test {
  protected:
    TempDir home;
    ScriptedDialogs dialogs;
    RecordingPrinter printer;
    std::unique_ptr<Application> app;

    void SetUp() override {
        installSupportFiles({home.path()});
        app = std::make_unique<Application>(dialogs, SupportFiles{home.path()});
        app->form1.dispatch([&] { app->form1.Timer1.tick(); });
        ASSERT_THAT(dialogs.texts(), IsEmpty());
    }
};

TEST_F(ApplicationHelpTest, PrintsExactlyWhileTheMainMenuAllowsPrinting) {
    app->form1.Povolen1.click();
    app->form4.Button2Click(printer, dialogs);
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0].title, "Napoveda-Uvod");

    app->form1.Zakzan1.click();
    app->form4.Button2Click(printer, dialogs);
    EXPECT_EQ(printer.jobs.size(), 1u);
    EXPECT_THAT(dialogs.texts(), ElementsAre(help_window_texts::NotAllowed));
}

TEST_F(ApplicationHelpTest, HintsOfTheHelpWindowFollowTheMainMenu) {
    TForm4& help = app->form4;
    for (bool on : {true, false, true}) {
        (on ? app->form1.Zapnut1 : app->form1.Vypnut1).click();
        EXPECT_EQ(help.Button1.ShowHint(), on);
        EXPECT_EQ(help.Button2.ShowHint(), on);
        EXPECT_EQ(help.Panel1.ShowHint(), on);
        // The topic labels show the table of contents' hint, never one of their own.
        for (const auto& t : help.topics)
            EXPECT_FALSE(t.label.ShowHint());
    }
}

} // namespace
} // namespace kd2::test
