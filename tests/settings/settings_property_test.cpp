// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "app/application.h"
#include "controls/scripted_dialogs.h"
#include "engine/support_files.h"
#include "support/random_text.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kd2::test {
namespace {

const std::vector<std::string> SettingTexts = {"True", "False", "true", "FALSE", "", " ", "True ", "1"};

// Settings files of random lines: every start-up loads them, keeps lines 0 to 5 and every line it
// does not save, and leaves each setting's line, check mark and control in agreement.
TEST(SettingsFileProperty, AnyFileStartsAndKeepsWhatItDoesNotOwn) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomText random(seed);
        std::vector<std::string> lines;
        for (int i = random.number(0, 20); i > 0; --i)
            lines.push_back(random.line(SettingTexts));
        const std::string text = random.joined(lines);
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
            EXPECT_EQ(f.Memo4.get(i), boxes[i - 10] ? "True" : "False") << "line " << i;
        EXPECT_EQ(f.Button1.ShowHint(), f.Zapnut1.Checked());
    }
}

} // namespace
} // namespace kd2::test
