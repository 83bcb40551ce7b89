// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "support/scripted_dialogs.h"
#include "help/window_texts.h"
#include "main_window/application.h"
#include "main_window/main_window_texts.h"
#include "main_window/settings_menu.h"
#include "messages/errors.h"
#include "settings/support_files.h"
#include "support/recording_printer.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fcntl.h>
#include <linux/fs.h>
#include <memory>
#include <optional>
#include <string>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace kd2::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

std::vector<std::string> linesOf(const std::string& text) {
    LineList list;
    list.setText(text);
    return list.lines();
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines)
        text += l + "\r\n";
    return text;
}

// The installed settings file with some of its lines replaced.
std::string settingsWith(std::vector<std::pair<int, std::string>> changes) {
    auto lines = linesOf(installedSettingsText());
    lines.pop_back(); // the empty line after the final break
    for (auto& [line, text] : changes)
        lines.at(line) = text;
    return joinLines(lines);
}

// The on/off state of the nine settings as the controls show them, in the order of lines 6 to 14.
using Settings = std::array<bool, 9>;
constexpr Settings Initial = {false, false, false, true, true, true, true, false, false};

class SettingsTest : public ::testing::Test {
  protected:
    TempDir home;
    ScriptedDialogs dialogs;
    std::unique_ptr<Application> app;

    std::string settingsPath() const { return home.file("kd2.sys"); }

    // A start with `settings` as the settings file (the installed one when nothing is given).
    void create(const std::optional<std::string>& settings = std::nullopt) {
        setenv("KODRAVA_HOME", home.path().c_str(), 1);
        if (settings) writeFile(settingsPath(), *settings);
        installSupportFiles({home.path()});
        app = std::make_unique<Application>(dialogs, SupportFiles{home.path()});
    }
    void startUp() {
        app->form1.dispatch([&] { app->form1.Timer1.tick(); });
    }
    void start(const std::optional<std::string>& settings = std::nullopt) {
        create(settings);
        startUp();
        ASSERT_THAT(dialogs.texts(), IsEmpty());
    }

    // Reads the controls, and checks that the pieces of each setting agree with one another.
    Settings controls() {
        auto& f = app->form1;
        auto& v = app->form5;
        auto& p = app->form6;
        EXPECT_NE(f.Zapnut1.Checked(), f.Vypnut1.Checked());
        EXPECT_NE(f.Zapnut2.Checked(), f.Vypnut2.Checked());
        EXPECT_NE(f.Povolen1.Checked(), f.Zakzan1.Checked());
        EXPECT_NE(f.Povolen2.Checked(), f.Zakzan2.Checked());
        for (bool shown : {f.Button1.ShowHint(), f.Button3.ShowHint(), f.DirectoryListBox1.ShowHint(),
                           v.CheckBox1.ShowHint(), v.CheckBox3.ShowHint(), p.CheckBox2.ShowHint()})
            EXPECT_EQ(shown, f.Zapnut1.Checked());
        // "Centrovať" can only be clicked while "Auto Zoom" is on.
        EXPECT_EQ(v.CheckBox2.Enabled(), v.CheckBox1.Checked());
        return {f.Zapnut1.Checked(),   f.Zapnut2.Checked(),   f.Povolen1.Checked(),
                f.Zakzan2.Checked(),   v.CheckBox2.Checked(), v.CheckBox1.Checked(),
                v.CheckBox3.Checked(), p.CheckBox1.Checked(), p.CheckBox2.Checked()};
    }
    std::vector<std::string> memo(int from, int to) {
        std::vector<std::string> out;
        for (int i = from; i <= to; ++i)
            out.push_back(app->form1.settings.file().get(i));
        return out;
    }
    std::vector<std::string> fileLines(int from, int to) {
        auto lines = linesOf(readFile(settingsPath()));
        lines.resize(std::max<std::size_t>(lines.size(), static_cast<std::size_t>(to) + 1));
        return {lines.begin() + from, lines.begin() + to + 1};
    }
};

// Which texts turn a line's setting on at start-up: lines 7, 8, 13 and 14 anything but "False",
// the others only "True".
bool onByAnythingButFalse(int line) {
    return line == 7 || line == 8 || line == 13 || line == 14;
}

struct Quirk {
    int line;
    const char* text;
};

class StartUpQuirks : public SettingsTest, public ::testing::WithParamInterface<Quirk> {};

TEST_P(StartUpQuirks, TurnTheSettingOnAsStoredAndRewriteTheLine) {
    const auto [line, text] = GetParam();
    start(settingsWith({{line, text}}));

    bool on = onByAnythingButFalse(line) ? std::string(text) != "False" : std::string(text) == "True";
    Settings expected = Initial;
    expected[line - 6] = on;
    if (line == 11 && !on) expected[10 - 6] = false; // no "Centrovať" without "Auto Zoom"
    EXPECT_EQ(controls(), expected);

    // Every line now holds its control's state; the file has the main window's lines at once and the
    // viewer's and player's lines only when their windows close.
    std::vector<std::string> normalised;
    for (int i = 0; i < 9; ++i)
        normalised.push_back(expected[i] ? "True" : "False");
    EXPECT_THAT(memo(6, 14), ElementsAreArray(normalised));
    auto stored = linesOf(installedSettingsText());
    stored[line] = text;
    for (int i = 6; i <= 9; ++i)
        stored[i] = normalised[i - 6];
    EXPECT_THAT(fileLines(0, 14), ElementsAreArray(stored.begin(), stored.begin() + 15));
}

std::vector<Quirk> allQuirks() {
    std::vector<Quirk> out;
    for (int line = 6; line <= 14; ++line)
        for (const char* text : {"True", "False", "true", "", "xyz"})
            out.push_back({line, text});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Lines6To14, StartUpQuirks, ::testing::ValuesIn(allQuirks()), [](const auto& info) {
    std::string text = info.param.text;
    return "Line" + std::to_string(info.param.line) + "_" + (text.empty() ? "Empty" : text);
});

TEST_F(SettingsTest, FifteenEmptyLines) {
    start(joinLines(std::vector<std::string>(15)));

    EXPECT_EQ(controls(), (Settings{false, true, true, false, false, false, false, true, true}));
    EXPECT_THAT(fileLines(6, 9), ElementsAre("False", "True", "True", "False"));
    EXPECT_THAT(memo(10, 14), ElementsAre("False", "False", "False", "True", "True"));
}

TEST_F(SettingsTest, TheInstalledFileKeepsEveryControlAsCreated) {
    create();
    ASSERT_EQ(controls(), Initial);
    auto before = app->form1.settings.file().lines();
    startUp();

    EXPECT_THAT(dialogs.texts(), IsEmpty());
    EXPECT_EQ(controls(), Initial);
    EXPECT_EQ(readFile(settingsPath()), installedSettingsText());
    EXPECT_THAT(app->form1.settings.file().lines(), ElementsAreArray(linesOf(installedSettingsText())));
    EXPECT_NE(app->form1.settings.file().lines(), before);
}

TEST_F(SettingsTest, LinesZeroToFiveSurviveStartsAndChanges) {
    const std::vector<std::string> head = {"Kodrava 2", "", " ", "False", "ľščťžýáí", "x=1;y=True"};
    auto lines = linesOf(installedSettingsText());
    std::copy(head.begin(), head.end(), lines.begin());
    lines.pop_back();
    std::string settings = joinLines(lines);

    for (int round = 0; round < 3; ++round) {
        app.reset();
        if (round == 0)
            start(settings);
        else
            start();
        auto& f = app->form1;
        f.Zapnut1.click();
        f.Zakzan1.click();
        f.Povolen2.click();
        app->form5.CheckBox3.click();
        app->form5.FormClose();
        app->form6.CheckBox1.click();
        app->form6.FormClose();
        f.Vypnut1.click();
        EXPECT_THAT(dialogs.texts(), IsEmpty());
        EXPECT_THAT(fileLines(0, 5), ElementsAreArray(head)) << "round " << round;
    }
}

TEST_F(SettingsTest, AFileOfFewerLinesKeepsItsLengthAndLosesTheWritesPastIt) {
    start("s0\r\ns1\r\ns2\r\ns3\r\ns4\r\ns5\r\nTrue\r\nFalse\r\n");

    // Lines 8 to 14 read empty; only line 8, the list's last (empty) line, can be written.
    EXPECT_EQ(controls(), (Settings{true, false, true, false, false, false, false, true, true}));
    EXPECT_EQ(app->form1.settings.file().size(), 9u);
    EXPECT_EQ(readFile(settingsPath()), "s0\r\ns1\r\ns2\r\ns3\r\ns4\r\ns5\r\nTrue\r\nFalse\r\nTrue");
    app->form5.FormClose();
    EXPECT_EQ(readFile(settingsPath()), "s0\r\ns1\r\ns2\r\ns3\r\ns4\r\ns5\r\nTrue\r\nFalse\r\nTrue");
}

// The eight menu items: each checks itself, unchecks its partner and saves its line at once.
struct MenuChoice {
    const char* name;
    MenuItem SettingsMenu::*item;
    MenuItem SettingsMenu::*partner;
    int line;
    const char* value;
};

class MenuChoices : public SettingsTest, public ::testing::WithParamInterface<MenuChoice> {};

TEST_P(MenuChoices, CheckAndSaveAtOnce) {
    const auto& c = GetParam();
    start();
    SettingsMenu& menu = app->form1;
    (menu.*c.partner).click();
    ASSERT_FALSE((menu.*c.item).Checked());
    ASSERT_NE(fileLines(c.line, c.line)[0], c.value);

    (menu.*c.item).click();

    EXPECT_THAT(dialogs.texts(), IsEmpty());
    EXPECT_TRUE((menu.*c.item).Checked());
    EXPECT_FALSE((menu.*c.partner).Checked());
    EXPECT_EQ(app->form1.settings.file().get(c.line), c.value);
    EXPECT_EQ(fileLines(c.line, c.line)[0], c.value);
    if (c.line == 6) {
        bool on = std::string(c.value) == "True";
        EXPECT_EQ(app->form1.Button2.ShowHint(), on);
        EXPECT_EQ(app->form1.SpinEdit1.ShowHint(), on);
        EXPECT_EQ(app->form5.CheckBox2.ShowHint(), on);
        EXPECT_EQ(app->form6.CheckBox1.ShowHint(), on);
    }
    controls();
}

INSTANTIATE_TEST_SUITE_P(
    Items, MenuChoices,
    ::testing::Values(MenuChoice{"Zapnut1", &SettingsMenu::Zapnut1, &SettingsMenu::Vypnut1, 6, "True"},
                      MenuChoice{"Vypnut1", &SettingsMenu::Vypnut1, &SettingsMenu::Zapnut1, 6, "False"},
                      MenuChoice{"Zapnut2", &SettingsMenu::Zapnut2, &SettingsMenu::Vypnut2, 7, "True"},
                      MenuChoice{"Vypnut2", &SettingsMenu::Vypnut2, &SettingsMenu::Zapnut2, 7, "False"},
                      MenuChoice{"Povolen1", &SettingsMenu::Povolen1, &SettingsMenu::Zakzan1, 8, "True"},
                      MenuChoice{"Zakzan1", &SettingsMenu::Zakzan1, &SettingsMenu::Povolen1, 8, "False"},
                      MenuChoice{"Povolen2", &SettingsMenu::Povolen2, &SettingsMenu::Zakzan2, 9, "False"},
                      MenuChoice{"Zakzan2", &SettingsMenu::Zakzan2, &SettingsMenu::Povolen2, 9, "True"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, ViewerAndPlayerBoxesWriteInMemoryUntilTheirWindowCloses) {
    start();
    auto& v = app->form5;
    auto& p = app->form6;
    std::string stored = readFile(settingsPath());

    v.CheckBox1.click(); // "Auto Zoom" off
    EXPECT_FALSE(v.CheckBox2.Checked());
    EXPECT_FALSE(v.CheckBox2.Enabled());
    v.CheckBox2.click(); // disabled: nothing happens
    EXPECT_FALSE(v.CheckBox2.Checked());
    p.CheckBox2.click();
    EXPECT_THAT(memo(10, 14), ElementsAre("False", "False", "True", "False", "True"));
    EXPECT_EQ(readFile(settingsPath()), stored);

    v.FormClose();
    EXPECT_THAT(fileLines(10, 14), ElementsAre("False", "False", "True", "False", "True"));
    p.CheckBox1.click();
    EXPECT_THAT(fileLines(13, 13), ElementsAre("False"));
    p.FormClose();
    EXPECT_THAT(fileLines(13, 14), ElementsAre("True", "True"));
    EXPECT_THAT(dialogs.texts(), IsEmpty());
}

// The file is read once, at start-up: a file changed on disk afterwards changes no window, and the
// next save puts the settings as the windows hold them back over it.
TEST_F(SettingsTest, TheFileIsReadOnlyAtStartUpAndEveryWindowReadsTheOneValue) {
    start();
    std::string installed = readFile(settingsPath());
    writeFile(settingsPath(), settingsWith({{0, "changed"}, {8, "True"}, {9, "False"}, {13, "True"}}));
    RecordingPrinter printer;
    auto& f = app->form1;
    f.usePrinter(printer);

    f.dispatch([&] { f.Button7Click(); }); // "Tisk", enabled once a plan has found files
    app->form4.Button2Click(printer, dialogs);
    dialogs.confirmAnswers = {false};
    f.dispatch([&] { f.Koniec1.click(); });
    EXPECT_THAT(dialogs.texts(), ElementsAre(main_window_texts::NotAllowed, help_window_texts::NotAllowed,
                                             main_window_texts::ExitQuestion));
    EXPECT_THAT(printer.jobs, IsEmpty());
    EXPECT_FALSE(f.Closed());

    // A choice in the menu is seen at once by the help window, and the player's box by the save.
    f.dispatch([&] { f.Povolen1.click(); });
    app->form4.Button2Click(printer, dialogs);
    EXPECT_EQ(printer.jobs.size(), 1u);
    app->form6.CheckBox2.click();
    f.dispatch([&] { f.Zapnut2.click(); });
    auto lines = linesOf(installed);
    lines[7] = lines[8] = lines[14] = "True";
    EXPECT_THAT(linesOf(readFile(settingsPath())), ElementsAreArray(lines));
}

TEST_F(SettingsTest, CentringSwitchedOffInTheViewerStaysOffAtTheNextStart) {
    start();
    app->form5.CheckBox2.click();
    app->form5.FormClose();
    EXPECT_THAT(fileLines(10, 11), ElementsAre("False", "True"));

    app.reset();
    start();
    EXPECT_FALSE(app->form5.CheckBox2.Checked());
    EXPECT_TRUE(app->form5.CheckBox1.Checked());
    EXPECT_TRUE(app->form5.CheckBox2.Enabled());
}

TEST_F(SettingsTest, AMenuChoiceThatCannotBeSavedKeepsItsMarksAndLineButNotTheHints) {
    TempDir notAFile; // a directory where the settings file should be: every save fails
    StoredSettings settings(notAFile.path(), LineList(15, ""));
    std::vector<bool> hintSwitches;
    SettingsMenu menu(settings, [&](bool on) { hintSwitches.push_back(on); });

    EXPECT_THROW(menu.Zapnut1Click(), PlatformError);
    EXPECT_TRUE(menu.Zapnut1.Checked());
    EXPECT_FALSE(menu.Vypnut1.Checked());
    EXPECT_EQ(settings.file().get(6), "True");
    EXPECT_THAT(hintSwitches, IsEmpty());
}

// Makes a file unwritable even for root: read-only mode, and the immutable flag where the mode alone
// does not stop a write. Lifts both when it goes.
class UnwritableFile {
  public:
    explicit UnwritableFile(std::string path) : path_(std::move(path)) {
        ::chmod(path_.c_str(), 0444);
        if (writable()) setImmutable(true);
        unwritable_ = !writable();
    }
    ~UnwritableFile() {
        if (immutable_) setImmutable(false);
        ::chmod(path_.c_str(), 0644);
    }
    bool unwritable() const { return unwritable_; }

  private:
    bool writable() const {
        int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND);
        if (fd < 0) return false;
        ::close(fd);
        return true;
    }
    void setImmutable(bool on) {
        int fd = ::open(path_.c_str(), O_RDONLY);
        if (fd < 0) return;
        int flags = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            if (::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0) immutable_ = on;
        }
        ::close(fd);
    }

    std::string path_;
    bool immutable_ = false;
    bool unwritable_ = false;
};

TEST_F(SettingsTest, AnUnwritableFileStopsTheStartUpAtItsFirstSave) {
    // Every step would change a control if it were carried out.
    create(
        settingsWith({{6, "True"}, {7, "xyz"}, {8, ""}, {9, "no"}, {11, "False"}, {12, "False"}, {13, ""}}));
    std::string stored = readFile(settingsPath());
    UnwritableFile guard(settingsPath());
    if (!guard.unwritable()) GTEST_SKIP() << "cannot make a file unwritable here";

    startUp();

    auto texts = dialogs.texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_THAT(texts[0], HasSubstr(settingsPath()));
    EXPECT_EQ(dialogs.shown[0].kind, ScriptedDialogs::Shown::Message);
    auto& f = app->form1;
    // Step 1 changed its marks and its line, then failed to save: the hints stay off.
    EXPECT_TRUE(f.Zapnut1.Checked());
    EXPECT_FALSE(f.Vypnut1.Checked());
    EXPECT_EQ(f.settings.file().get(6), "True");
    EXPECT_FALSE(f.Button1.ShowHint());
    // No step after it was carried out.
    EXPECT_FALSE(f.Zapnut2.Checked());
    EXPECT_FALSE(f.Povolen1.Checked());
    EXPECT_TRUE(f.Zakzan2.Checked());
    EXPECT_TRUE(app->form5.CheckBox1.Checked());
    EXPECT_TRUE(app->form5.CheckBox3.Checked());
    EXPECT_FALSE(app->form6.CheckBox1.Checked());
    EXPECT_EQ(f.settings.file().get(7), "xyz");
    EXPECT_FALSE(f.Closed());
    EXPECT_EQ(readFile(settingsPath()), stored);
}

// Two starts at once, each rewriting the settings file while the other loads it: every start reads a
// whole file, and the file is whole at the end.
TEST(SettingsFile, TwoStartsAtOnceNeverSeeOrLeaveAnEmptyFile) {
    TempDir home;
    installSupportFiles({home.path()});
    auto starts = [&](std::vector<std::size_t>& loaded) {
        for (int i = 0; i < 40; ++i) {
            ScriptedDialogs dialogs;
            Application app(dialogs, SupportFiles{home.path()});
            app.form1.dispatch([&] { app.form1.Timer1.tick(); });
            loaded.push_back(app.form1.settings.file().size());
        }
    };
    std::vector<std::size_t> first, second;
    std::thread other([&] { starts(second); });
    starts(first);
    other.join();
    for (const auto* loads : {&first, &second})
        EXPECT_THAT(*loads, ::testing::Each(16u));
    EXPECT_EQ(readFile(home.file("kd2.sys")), installedSettingsText());
    EXPECT_THAT(home.names(), ElementsAre("kd2.for", "kd2.sys"));
}

} // namespace
} // namespace kd2::test
