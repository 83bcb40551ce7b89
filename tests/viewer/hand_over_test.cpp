// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "support/scripted_dialogs.h"
#include "main_window/application.h"
#include "settings/support_files.h"
#include "support/temp_dir.h"
#include "viewer/viewer_form.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace kd2::test {
namespace {

using ::testing::IsEmpty;

// The viewer inside the whole program: its hand-over makes the main window list and plan again.
class HandOver : public ::testing::Test {
  protected:
    TempDir home, start, photos;
    ScriptedDialogs dialogs;
    // Declared last and so destroyed first, while the dialogs and the folders it was given still
    // exist.
    std::unique_ptr<Application> app;

    void SetUp() override {
        setenv("KODRAVA_HOME", home.path().c_str(), 1);
        // The folder gets its support files before the Application is built on it.
        installSupportFiles({home.path()});
        start.touch("old.JPG");
        for (const char* n : {"x.JPG", "y.JPG"})
            photos.touch(n);
        app = std::make_unique<Application>(dialogs, SupportFiles{home.path()}, start.path());
        app->form1.ComboBox1.Text = "JPG";
        app->form1.Edit2.Text = "JPG";
        app->form1.FormShow();
        // The timer is ticked by hand, so the set-up does not wait for real time to pass.
        app->form1.dispatch([&] { app->form1.Timer1.tick(); });
        app->form5.FormShow();
    }
    TForm1& main() { return app->form1; }
    TForm5& viewer() { return app->form5; }
};

TEST_F(HandOver, TheMainWindowListsTheViewersDirectoryAndPlansAgain) {
    // Only old.JPG is listed at first, so the two names found later must come from the other
    // folder.
    ASSERT_EQ(main().FileListBox1.items().size(), 1u);
    viewer().DirectoryListBox1.setDirectory(photos.path());
    // The click is on the viewer's button but runs inside the main window's dispatch.
    main().dispatch([&] { viewer().Button2.click(); });
    EXPECT_THAT(dialogs.texts(), IsEmpty());
    EXPECT_EQ(main().workingDirectory(), photos.path());
    EXPECT_EQ(main().FileListBox1.items(), (std::vector<std::string>{"x.JPG", "y.JPG"}));
    EXPECT_EQ(main().Memo1.get(0), "x.JPG");
    EXPECT_EQ(main().Memo1.get(1), "y.JPG");
    // Memo1 holds the old names and Memo2 the planned ones, so this shows that the plan was made
    // anew and not just the list.
    EXPECT_EQ(main().Memo2.get(0), "Obrazok1.JPG");
    EXPECT_EQ(viewer().DirectoryListBox1.Directory(), photos.path());
}

TEST_F(HandOver, TheSameDriveAndDirectoryChangeNothingInTheMainWindow) {
    // Reading the same folder again would give the same names, so the count of readings is what
    // shows that no new listing took place.
    auto readings = main().FileListBox1.readCount();
    auto oldNames = main().Memo1.lines();
    main().dispatch([&] { viewer().Button2.click(); });
    EXPECT_EQ(main().FileListBox1.readCount(), readings);
    EXPECT_EQ(main().Memo1.lines(), oldNames);
    EXPECT_EQ(main().workingDirectory(), start.path());
}

TEST_F(HandOver, TheHintSwitchReachesTheViewersHintedControls) {
    main().Zapnut1.click();
    for (Control* c : {(Control*)&viewer().DirectoryListBox1, (Control*)&viewer().DriveComboBox1,
                       (Control*)&viewer().Button1, (Control*)&viewer().Button2,
                       (Control*)&viewer().ComboBox1, (Control*)&viewer().CheckBox2})
        EXPECT_TRUE(c->ShowHint());
    // The file list is the counterexample: the switch must not turn on hints for every control of
    // the viewer.
    EXPECT_FALSE(viewer().FileListBox1.ShowHint());
}

} // namespace
} // namespace kd2::test

namespace kd2::test {
namespace {

// The settings file with lines 10 and 11 replaced.
std::string settingsWith(const std::string& line10, const std::string& line11) {
    // Starts from the installed text, so every line but these two keeps its installed value.
    LineList list;
    list.setText(installedSettingsText());
    list.put(10, line10);
    list.put(11, line11);
    return list.text();
}

struct Restore {
    const char* line10;
    const char* line11;
    bool zoom, centring, stretch, centre, autoSize, autoScroll;
};

class StartUpRestore : public ::testing::TestWithParam<Restore> {};

TEST_P(StartUpRestore, LeavesTheViewerLookingAsItsBoxesSay) {
    const Restore& r = GetParam();
    TempDir home;
    setenv("KODRAVA_HOME", home.path().c_str(), 1);
    // Written before the install, which leaves an existing kd2.sys alone and adds just the missing
    // template.
    writeFile(home.file("kd2.sys"), settingsWith(r.line10, r.line11));
    installSupportFiles({home.path()});
    ScriptedDialogs dialogs;
    Application app(dialogs, SupportFiles{home.path()}, home.path());
    app.form1.dispatch([&] { app.form1.Timer1.tick(); });
    ASSERT_THAT(dialogs.texts(), IsEmpty());
    TForm5& v = app.form5;
    EXPECT_EQ(v.CheckBox1.Checked(), r.zoom);
    EXPECT_EQ(v.CheckBox2.Checked(), r.centring);
    // Centring can be chosen only while zoom is on, so its box is enabled exactly when zoom is.
    EXPECT_EQ(v.CheckBox2.Enabled(), r.zoom);
    EXPECT_EQ(v.Image1.Stretch(), r.stretch);
    EXPECT_EQ(v.Image1.Center(), r.centre);
    EXPECT_EQ(v.Image1.AutoSize(), r.autoSize);
    EXPECT_EQ(v.ScrollBox1.AutoScroll(), r.autoScroll);
    // The size is the same in every case, whatever the stretch and zoom.
    EXPECT_EQ(v.Image1.width(), 433);
    EXPECT_EQ(v.Image1.height(), 361);
    EXPECT_EQ(app.form1.settings.file().get(10), r.centring ? "True" : "False");
    EXPECT_EQ(app.form1.settings.file().get(11), r.zoom ? "True" : "False");
}

// The cases cover zoom with and without centring, then zoom off, where stretch and centre are off
// and the scroll box scrolls by itself. The last repeats the third with a lower-case "true" and
// expects the same result.
INSTANTIATE_TEST_SUITE_P(Viewer, StartUpRestore,
                         ::testing::Values(Restore{"True", "True", true, true, true, true, false, false},
                                           Restore{"False", "True", true, false, true, false, false, false},
                                           Restore{"True", "False", false, false, false, false, false, true},
                                           Restore{"true", "False", false, false, false, false, false,
                                                   true}));

} // namespace
} // namespace kd2::test
