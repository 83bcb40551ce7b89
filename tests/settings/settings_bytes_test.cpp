// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Odd settings files through a start, a menu choice and the viewer's close: the bytes each leaves on
// disk, line for line as the file's owner writes them and nothing else changed.
#include "support/scripted_dialogs.h"
#include "main_window/application.h"
#include "settings/support_files.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kd2::test {
namespace {

// Carries one settings file through the stages of a run: the text put on disk, the bytes expected
// once the start-up step has run, and the bytes expected after a menu choice and the viewer's
// close. oddFiles() builds the rows with lines(), and the parameterised test plays each through an
// application of its own, comparing the whole file both times, so line breaks count as much as
// texts.
struct OddFile {
    const char* name;
    std::string before;
    // After the start-up step, which rewrites lines 6 to 9 where they are.
    std::string afterStart;
    // After "Vypnuté" of "Ukladanie registra" (line 7) and the viewer closed with "Speed load" off
    // (line 12), which also saves the lines its other boxes rewrote at the start.
    std::string afterChanges;
};

// Joins with CRLF between texts and none after the last; a final break needs a closing "", so
// {"False", ""} gives "False\r\n".
std::string lines(std::initializer_list<const char*> texts) {
    std::string out;
    // A flag rather than a test for empty `out`, because leading texts may be empty: {"", "", "x"}
    // must give "\r\n\r\nx".
    bool first = true;
    for (const char* t : texts) {
        if (!first) out += "\r\n";
        out += t;
        first = false;
    }
    return out;
}

std::vector<OddFile> oddFiles() {
    return {
        {"Short", lines({"a", "b", "c"}), lines({"a", "b", "c"}), lines({"a", "b", "c"})},
        {"SevenLines", lines({"0", "1", "2", "3", "4", "5", "True"}),
         lines({"0", "1", "2", "3", "4", "5", "True"}), lines({"0", "1", "2", "3", "4", "5", "True"})},
        {"Long",
         lines({"x0", "x1", "x2", "x3", "x4", "x5", "True", "True", "True", "True", "True", "True", "True",
                "True", "True", "t15", "t16", "", "t18"}),
         lines({"x0", "x1", "x2", "x3", "x4", "x5", "True", "True", "True", "True", "True", "True", "True",
                "True", "True", "t15", "t16", "", "t18"}),
         lines({"x0", "x1", "x2", "x3", "x4", "x5", "True", "False", "True", "True", "True", "True", "False",
                "True", "True", "t15", "t16", "", "t18"})},
        {"LowerCaseTrue",
         lines({"", "", "", "", "", "", "true", "true", "true", "true", "true", "true", "true", "true",
                "true"}),
         lines({"", "", "", "", "", "", "False", "True", "True", "False", "true", "true", "true", "true",
                "true"}),
         lines({"", "", "", "", "", "", "False", "False", "True", "False", "False", "False", "False", "True",
                "True"})},
        {"TrueWithABlank",
         lines({"k", "k", "k", "k", "k", "k", "True ", "True ", "True ", "True ", "True ", "True ", "True ",
                "True ", "True "}),
         lines({"k", "k", "k", "k", "k", "k", "False", "True", "True", "False", "True ", "True ", "True ",
                "True ", "True "}),
         lines({"k", "k", "k", "k", "k", "k", "False", "False", "True", "False", "False", "False", "False",
                "True", "True"})},
        {"EmptyLines", lines({"", "", "", "", "", "", "", "", "", "", "", "", "", "", ""}),
         lines({"", "", "", "", "", "", "False", "True", "True", "False", "", "", "", "", ""}),
         lines({"", "", "", "", "", "", "False", "False", "True", "False", "False", "False", "False", "True",
                "True"})},
        {"LoneLineFeeds", "a\nb\n\n\n\n\nFalse\nFalse\nFalse\nTrue\nTrue\nTrue\nTrue\nFalse\nFalse\n",
         lines({"a", "b", "", "", "", "", "False", "False", "False", "True", "True", "True", "True", "False",
                "False", ""}),
         lines({"a", "b", "", "", "", "", "False", "False", "False", "True", "True", "True", "False", "False",
                "False", ""})},
    };
}

class OddSettingsFiles : public ::testing::TestWithParam<OddFile> {};

TEST_P(OddSettingsFiles, KeepEveryByteTheToolDoesNotOwn) {
    const OddFile& c = GetParam();
    TempDir home;
    // Written before the support files are installed: the expected bytes hold only if the
    // installation keeps a kd2.sys already there.
    writeFile(home.file("kd2.sys"), c.before);
    installSupportFiles({home.path()});
    ScriptedDialogs dialogs;
    Application app(dialogs, SupportFiles{home.path()});
    app.form1.dispatch([&] { app.form1.Timer1.tick(); });
    ASSERT_THAT(dialogs.texts(), ::testing::IsEmpty());
    EXPECT_EQ(readFile(home.file("kd2.sys")), c.afterStart);

    app.form1.dispatch([&] { app.form1.Vypnut2.click(); });
    app.form1.dispatch([&] { app.form5.CheckBox3.Checked = false; });
    app.form1.dispatch([&] { app.form5.FormClose(); });
    EXPECT_EQ(readFile(home.file("kd2.sys")), c.afterChanges);
}

// The row's name becomes part of the test's name, so it must be unique and free of blanks and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Table, OddSettingsFiles, ::testing::ValuesIn(oddFiles()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kd2::test
