// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "support/scripted_dialogs.h"
#include "main_window/application.h"
#include "settings/support_files.h"
#include "support/random_text.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kd2::test {
namespace {

const std::vector<std::string> SettingTexts = {"True", "False", "true", "FALSE", "", " ", "True ", "1"};

// Up to 20 lines, each one of the texts a settings line may hold.
std::string randomSettingsFile(unsigned seed) {
    RandomText random(seed);
    std::vector<std::string> lines;
    for (int i = random.number(0, 20); i > 0; --i)
        lines.push_back(random.line(SettingTexts));
    return random.joined(lines);
}

// Settings files of random lines: every start-up loads them, keeps lines 0 to 5 and every line it
// does not save, and leaves each setting's line, check mark and control in agreement.
TEST(SettingsFileProperty, AnyFileStartsAndKeepsWhatItDoesNotOwn) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const std::string text = randomSettingsFile(seed);
        TempDir home;
        writeFile(home.file("kd2.sys"), text);
        installSupportFiles({home.path()});
        ScriptedDialogs dialogs;
        Application app(dialogs, SupportFiles{home.path()});
        app.form1.dispatch([&] { app.form1.Timer1.tick(); });

        ASSERT_THAT(dialogs.texts(), ::testing::IsEmpty());
        ASSERT_FALSE(app.form1.Closed());
        LineList before, after;
        before.setText(text);
        after.load(home.file("kd2.sys"));
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (i >= 6 && i <= 9) continue; // the lines the start-up saves
            EXPECT_EQ(after.line(i), before.line(i)) << "line " << i;
        }
        const auto& f = app.form1;
        const bool marks[] = {f.Zapnut1.Checked(), f.Zapnut2.Checked(), f.Povolen1.Checked(),
                              f.Zakzan2.Checked()};
        for (int i = 6; i <= 9 && static_cast<std::size_t>(i) < after.size(); ++i)
            EXPECT_EQ(after.line(i), marks[i - 6] ? "True" : "False") << "line " << i;
        const bool boxes[] = {app.form5.CheckBox2.Checked(), app.form5.CheckBox1.Checked(),
                              app.form5.CheckBox3.Checked(), app.form6.CheckBox1.Checked(),
                              app.form6.CheckBox2.Checked()};
        for (int i = 10; i <= 14 && static_cast<std::size_t>(i) < after.size(); ++i)
            EXPECT_EQ(f.settings.file().get(i), boxes[i - 10] ? "True" : "False") << "line " << i;
        EXPECT_EQ(f.Button1.ShowHint(), f.Zapnut1.Checked());
    }
}

// The command line starts the main window alone: its menu comes out of any settings file as it does
// beside the side windows, whose settings are applied after the menu's.
TEST(SettingsFileProperty, TheMainWindowAloneStartsWithTheSameMenu) {
    for (unsigned seed = 1; seed <= 100; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const std::string text = randomSettingsFile(seed);
        TempDir wholeHome, aloneHome;
        for (const TempDir* home : {&wholeHome, &aloneHome}) {
            writeFile(home->file("kd2.sys"), text);
            installSupportFiles({home->path()});
        }
        ScriptedDialogs wholeDialogs, aloneDialogs;
        Application whole(wholeDialogs, SupportFiles{wholeHome.path()});
        TForm1 alone(aloneDialogs, SupportFiles{aloneHome.path()});
        whole.form1.dispatch([&] { whole.form1.Timer1.tick(); });
        alone.dispatch([&] { alone.Timer1.tick(); });

        auto marks = [](const TForm1& f) {
            return std::vector<bool>{f.Zapnut1.Checked(),  f.Vypnut1.Checked(),  f.Zapnut2.Checked(),
                                     f.Vypnut2.Checked(),  f.Povolen1.Checked(), f.Zakzan1.Checked(),
                                     f.Povolen2.Checked(), f.Zakzan2.Checked(),  f.Button1.ShowHint()};
        };
        EXPECT_EQ(marks(alone), marks(whole.form1));
        EXPECT_EQ(aloneDialogs.texts(), wholeDialogs.texts());
        for (std::int32_t i = 0; i <= 9; ++i)
            EXPECT_EQ(alone.settings.file().get(i), whole.form1.settings.file().get(i)) << "line " << i;
    }
}

} // namespace
} // namespace kd2::test
