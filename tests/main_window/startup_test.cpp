// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "support/scripted_dialogs.h"
#include "main_window/application.h"
#include "main_window/main_window_texts.h"
#include "settings/support_files.h"
#include "support/settings_lines.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace kd2::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Kind = ScriptedDialogs::Shown::Kind;

// Runs the main form from its creation through the start-up tick, the caption timer and the exit
// item, with a temporary folder as the program's home and scripted dialogs answering for the user.
// A test installs, changes or removes the support files, calls create(), then fires Timer1 by
// hand, as that tick carries out start-up. It then compares the recorded dialogs with the form's
// state and, where it matters, with the files on disk. Settings that must be in force at start-up
// have to be written before that tick; later changes to the file go unnoticed.
std::string missingText(const char* name) {
    return std::string("Chýba súbor ") + name + "!!!. Program naištalujte znova. Program sa ukončí!";
}

// The installed settings file with line `line` replaced by `text`.
std::string settingsWithLine(int line, const std::string& text) {
    LineList list;
    list.setText(installedSettingsText());
    list.put(line, text);
    return list.text();
}

// Members are destroyed in reverse order, so `app` goes first, while the dialogs it was given and
// the home folder still exist. Keep it declared last.
class StartUpTest : public ::testing::Test {
  protected:
    TempDir home;
    ScriptedDialogs dialogs;
    std::unique_ptr<Application> app;

    // The 1 overwrites the value an earlier test left behind, whose folder was another one. It
    // must be set before create().
    void SetUp() override { setenv("KODRAVA_HOME", home.path().c_str(), 1); }
    TForm1& form() { return app->form1; }
    // On a second call the new application is built before the old one is destroyed, so both exist
    // for a moment.
    void create() { app = std::make_unique<Application>(dialogs, SupportFiles{home.path()}); }
    void tick(Timer& timer) {
        form().dispatch([&] { timer.tick(); });
    }
    // Installed support files, with the settings file's text replaced when one is given.
    void install(const std::string& settings = {}) {
        // The changed settings go in first: installing leaves a file that is already there as it
        // is, and tests count on that. An empty `settings` means the installed text, so an empty
        // settings file cannot be made this way.
        if (!settings.empty()) writeFile(home.file("kd2.sys"), settings);
        installSupportFiles({home.path()});
    }
};

TEST_F(StartUpTest, BothSupportFilesMissingTheSecondMessageDoesNotWait) {
    create();
    // Taken before the tick, so that the comparison below shows a missing file leaves the loaded
    // settings untouched.
    auto settingsBefore = form().settings.file().lines();
    tick(form().Timer1);

    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].kind, Kind::Message);
    EXPECT_EQ(dialogs.shown[0].text, missingText("kd2.for"));
    EXPECT_EQ(dialogs.shown[1].kind, Kind::Notice);
    EXPECT_EQ(dialogs.shown[1].text, missingText("kd2.sys"));
    EXPECT_TRUE(form().Closed());
    EXPECT_EQ(form().settings.file().lines(), settingsBefore);
    EXPECT_FALSE(form().Timer1.Enabled());
    EXPECT_EQ(form().CaptionStep, 1);
}

TEST_F(StartUpTest, WithoutTheTemplateTheSettingsAreStillAppliedBeforeTheEnd) {
    install(settingsWithLine(6, "True"));
    // Removed after the install, which would otherwise put it back.
    std::filesystem::remove(home.file("kd2.for"));
    create();
    tick(form().Timer1);

    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, Kind::Message);
    EXPECT_EQ(dialogs.shown[0].text, missingText("kd2.for"));
    EXPECT_TRUE(form().Closed());
    EXPECT_TRUE(form().Zapnut1.Checked());
    EXPECT_TRUE(form().Button1.ShowHint());
    EXPECT_EQ(form().settings.file().get(0), "Kodrava 2");
}

// A template far longer than any list needs would be copied into every list it is loaded into:
// refused at start like a missing one; one of the largest length accepted still starts.
TEST_F(StartUpTest, ATemplateFarLongerThanAnyListNeedsIsRefused) {
    // The limit is inclusive: a template of exactly MaxTemplateBytes starts, one byte more closes
    // the form.
    for (std::size_t bytes : {MaxTemplateBytes, MaxTemplateBytes + 1}) {
        SCOPED_TRACE(bytes);
        writeFile(home.file("kd2.for"), std::string(bytes, ' '));
        install();
        // Both rounds share one fixture, so messages of the first must not be counted in the
        // second.
        dialogs.shown.clear();
        create();
        tick(form().Timer1);
        if (bytes == MaxTemplateBytes) {
            EXPECT_THAT(dialogs.texts(), IsEmpty());
            EXPECT_FALSE(form().Closed());
        } else {
            EXPECT_THAT(dialogs.texts(), ElementsAre(tooLongTemplateText()));
            EXPECT_THAT(tooLongTemplateText(), ::testing::HasSubstr("kd2.for"));
            EXPECT_TRUE(form().Closed());
        }
    }
}

// A template that grew after the start is refused where it is loaded, before anything is written.
TEST_F(StartUpTest, ATemplateThatGrewAfterTheStartIsRefusedWhereItIsLoaded) {
    install();
    TempDir dir, out;
    dir.touch("a.JPG");
    create();
    tick(form().Timer1);
    form().dispatch([&] { form().DirectoryListBox1.setDirectory(dir.path()); });
    ASSERT_TRUE(form().Button3.Enabled());
    // Start-up has already accepted the shorter template, so only the load behind Button1 can
    // refuse this one.
    writeFile(home.file("kd2.for"), installedTemplateText(MaxTemplateBytes / 3 + 1));

    dialogs.fileAnswers = {out.file("reg.kd2")};
    form().dispatch([&] { form().Button1.click(); });
    EXPECT_THAT(dialogs.texts(), ElementsAre(::testing::HasSubstr(home.file("kd2.for"))));
    EXPECT_FALSE(form().RegisterSaved);
    EXPECT_THAT(out.names(), IsEmpty());
}

TEST_F(StartUpTest, WithoutTheSettingsFileNothingIsLoaded) {
    install();
    std::filesystem::remove(home.file("kd2.sys"));
    create();
    auto settingsBefore = form().settings.file().lines();
    tick(form().Timer1);

    ASSERT_EQ(dialogs.shown.size(), 1u);
    // With the template present this is the first failure and comes as a Message; after a missing
    // template the same text comes as a Notice.
    EXPECT_EQ(dialogs.shown[0].kind, Kind::Message);
    EXPECT_EQ(dialogs.shown[0].text, missingText("kd2.sys"));
    EXPECT_TRUE(form().Closed());
    EXPECT_EQ(form().settings.file().lines(), settingsBefore);
    EXPECT_FALSE(std::filesystem::exists(home.file("kd2.sys")));
}

TEST_F(StartUpTest, TheStartUpStepRunsOnce) {
    install();
    create();
    ASSERT_TRUE(form().Timer1.Enabled());
    EXPECT_EQ(form().Timer1.Interval, 1);
    tick(form().Timer1);
    ASSERT_THAT(dialogs.texts(), IsEmpty());
    EXPECT_FALSE(form().Timer1.Enabled());
    EXPECT_FALSE(form().Closed());
    EXPECT_EQ(form().settings.file().get(0), "Kodrava 2");

    // A second tick would reload and apply the changed file and restart the caption count.
    tick(form().Timer2);
    // Start-up leaves CaptionStep at 1, so two ticks make it 3; a repeated start-up would show as
    // 1 again.
    tick(form().Timer2);
    writeFile(home.file("kd2.sys"), settingsWithLine(6, "True"));
    tick(form().Timer1);
    EXPECT_FALSE(form().Zapnut1.Checked());
    EXPECT_EQ(form().settings.file().get(6), "False");
    EXPECT_EQ(form().CaptionStep, 3);
    EXPECT_THAT(dialogs.texts(), IsEmpty());
}

TEST_F(StartUpTest, TheCaptionAtEachTick) {
    install();
    create();
    EXPECT_EQ(form().Caption(), "Kodrava 2");
    EXPECT_EQ(form().Timer2.Interval, 5000);
    tick(form().Timer1);
    EXPECT_EQ(form().Caption(), "Kodrava 2");

    const char* const afterTick[] = {
        "Kodrava 2", "ver. 2 / November 2001", "ver. 2 / November 2001", "Autor: Dravenik", "Kodrava 2",
        "Kodrava 2"};
    for (int t = 0; t < 6; ++t) {
        ASSERT_TRUE(form().Timer2.Enabled()) << "before tick " << t + 1;
        // Tick t + 1 leaves afterTick[t]: the version text appears at tick 2 and stays through
        // tick 3. The sixth tick stops the timer, with the step at 1 + 6 = 7.
        tick(form().Timer2);
        EXPECT_EQ(form().Caption(), afterTick[t]) << "after tick " << t + 1;
    }
    EXPECT_FALSE(form().Timer2.Enabled());
    EXPECT_EQ(form().CaptionStep, 7);

    // The sequence is over for good: the caption is left alone from now on.
    form().Caption = "something else";
    tick(form().Timer2);
    EXPECT_EQ(form().Caption(), "something else");
    EXPECT_EQ(form().CaptionStep, 7);
}

// The form closes when nothing is asked or when the answer is Yes.
struct Exit {
    const char* name;
    const char* line9;
    bool answer; // to the question, when asked
    bool asks;
    bool closes;
};

class ExitTest : public StartUpTest, public ::testing::WithParamInterface<Exit> {};

TEST_P(ExitTest, AsksOnlyWhenLineNineIsTrue) {
    const auto& e = GetParam();
    install();
    create();
    tick(form().Timer1);
    ASSERT_THAT(dialogs.texts(), IsEmpty());
    // Line 9 as the user left it since start-up; the exit reads the line at the moment of use.
    form().settings = withLine(form().settings, 9, e.line9);
    std::string stored = readFile(home.file("kd2.sys"));
    // Set even for rows that should not ask: in LowerCaseTrue a No is waiting, so a wrongly asked
    // question would also keep the form open.
    dialogs.confirmAnswers = {e.answer};

    form().dispatch([&] { form().Koniec1.click(); });

    if (e.asks) {
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].kind, Kind::Confirm);
        EXPECT_EQ(dialogs.shown[0].text, main_window_texts::ExitQuestion);
    } else {
        EXPECT_THAT(dialogs.shown, IsEmpty());
    }
    EXPECT_EQ(form().Closed(), e.closes);
    EXPECT_EQ(readFile(home.file("kd2.sys")), stored);
}

// The comparison is exact: "true" counts as not "True", so the form closes without asking.
INSTANTIATE_TEST_SUITE_P(Line9, ExitTest,
                         ::testing::Values(Exit{"TrueAnsweredNo", "True", false, true, false},
                                           Exit{"TrueAnsweredYes", "True", true, true, true},
                                           Exit{"False", "False", true, false, true},
                                           Exit{"LowerCaseTrue", "true", false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartUpTest, ExitAfterAStartWithLowerCaseTrueDoesNotAsk) {
    install(settingsWithLine(9, "true"));
    create();
    tick(form().Timer1);
    // Start-up itself turns "true" into "False" in the loaded settings, unlike in ExitTest, where
    // the line is changed after start-up.
    EXPECT_EQ(form().settings.file().get(9), "False");
    EXPECT_TRUE(form().Povolen2.Checked());

    form().dispatch([&] { form().Koniec1.click(); });
    EXPECT_THAT(dialogs.shown, IsEmpty());
    EXPECT_TRUE(form().Closed());
}

TEST_F(StartUpTest, TheMenuChoiceOfAskingTakesEffectAtOnce) {
    install(settingsWithLine(9, "False"));
    create();
    tick(form().Timer1);
    // Starts from "False", so the question below can only come from this click, with no restart in
    // between.
    form().Zakzan2.click();

    form().dispatch([&] { form().Koniec1.click(); }); // answered No
    EXPECT_THAT(dialogs.texts(), ElementsAre(main_window_texts::ExitQuestion));
    EXPECT_FALSE(form().Closed());
}

} // namespace
} // namespace kd2::test
