// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// What the main window shows when a file or directory operation fails: our own words in Slovak,
// then the path and the system's own text after a colon, whatever the messages locale.
#include "gui/main_window_fixture.h"
#include "gui/slovak_texts.h"
#include "settings/support_files.h"

#include <QAbstractButton>

#include <cerrno>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <ostream>

namespace kd2::test {
namespace {

namespace fs = std::filesystem;

struct Failure;

// The window over pictures, as the rows drive it.
class WindowSystemMessages : public MainWindowTest, public ::testing::WithParamInterface<Failure> {
  public:
    void press(const char* button, const std::string& file, std::deque<bool> answers = {}) {
        dialogs.fileAnswers = {file};
        dialogs.confirmAnswers = std::move(answers);
        find<QAbstractButton>(button)->click();
    }
    void chooseDirectory(const std::string& path) {
        form().dispatch([&] { form().DirectoryListBox1.setDirectory(path); });
    }
    void readAgain() {
        form().dispatch([&] { form().FileListBox1.refresh(); });
    }
};

struct Failure {
    const char* name;
    // Makes the operation fail in the shown window; gets the pictures' directory.
    std::function<void(WindowSystemMessages&, const TempDir&)> fail;
    // The message, while the window's Slovak is in force.
    std::function<std::string(const TempDir&)> shown;
};

void PrintTo(const Failure& f, std::ostream* out) {
    *out << f.name;
}

// The system's text in the window's language.
std::string system(int err) {
    return std::strerror(err);
}

const Failure Failures[] = {
    {"ImportOfAMissingFile",
     [](WindowSystemMessages& t, const TempDir& d) { t.press("Button2", d.file("none.kd2")); },
     [](const TempDir& d) { return "Súbor sa nedá otvoriť: " + d.file("none.kd2") + ": " + system(ENOENT); }},
    {"ImportOfADirectory",
     [](WindowSystemMessages& t, const TempDir& d) {
         fs::create_directory(d.file("folder.kd2"));
         t.press("Button2", d.file("folder.kd2"));
     },
     [](const TempDir& d) {
         return "Súbor sa nedá prečítať: " + d.file("folder.kd2") + ": nie je obyčajný súbor";
     }},
    {"ExportIntoAMissingFolder",
     [](WindowSystemMessages& t, const TempDir& d) { t.press("Button1", d.file("gone/reg.kd2")); },
     [](const TempDir& d) {
         return "Súbor sa nedá vytvoriť: " + d.file("gone/reg.kd2") + ": " + system(ENOENT);
     }},
    {"ExportOverADirectory",
     [](WindowSystemMessages& t, const TempDir& d) {
         fs::create_directory(d.file("folder.kd2"));
         t.press("Button1", d.file("folder.kd2"), {true, true});
     },
     [](const TempDir& d) {
         return "Súbor sa nedá zapísať: " + d.file("folder.kd2") + ": nie je obyčajný súbor";
     }},
    {"AMissingDirectory",
     [](WindowSystemMessages& t, const TempDir& d) { t.chooseDirectory(d.file("gone")); },
     [](const TempDir& d) { return "Adresár sa nedá otvoriť: " + d.file("gone") + ": " + system(ENOENT); }},
    {"AFileForADirectory",
     [](WindowSystemMessages& t, const TempDir& d) { t.chooseDirectory(d.file("a.JPG")); },
     [](const TempDir& d) { return "Adresár sa nedá otvoriť: " + d.file("a.JPG") + ": " + system(ENOTDIR); }},
    {"ADirectoryThatWentAway",
     [](WindowSystemMessages& t, const TempDir& d) {
         fs::create_directory(d.file("sub"));
         t.chooseDirectory(d.file("sub"));
         fs::remove(d.file("sub"));
         t.readAgain();
     },
     [](const TempDir& d) { return "Adresár sa nedá prečítať: " + d.file("sub") + ": " + system(ENOENT); }},
};

TEST_P(WindowSystemMessages, AreSlovakWithTheSystemsTextAfterAColon) {
    gui::SlovakTexts slovak;
    show();
    GetParam().fail(*this, pictures);
    ASSERT_FALSE(dialogs.texts().empty()) << "nothing was shown";
    EXPECT_EQ(dialogs.texts().back(), GetParam().shown(pictures));
}

INSTANTIATE_TEST_SUITE_P(MainWindow, WindowSystemMessages, ::testing::ValuesIn(Failures),
                         [](const auto& info) { return std::string(info.param.name); });

// Before any window: the tool cannot tell where its support files are.
TEST(WindowStartMessages, AreSlovak) {
    gui::SlovakTexts slovak;
    std::string shown;
    {
        std::vector<std::pair<const char*, std::string>> saved;
        for (const char* name : {"KODRAVA_HOME", "XDG_CONFIG_HOME", "HOME"}) {
            if (const char* v = std::getenv(name)) saved.emplace_back(name, v);
            unsetenv(name);
        }
        try {
            SupportFiles::fromEnvironment();
        } catch (const std::exception& e) {
            shown = e.what();
        }
        for (const auto& [name, value] : saved)
            setenv(name, value.c_str(), 1);
    }
    EXPECT_EQ(shown,
              "Nedá sa určiť, kde sú pomocné súbory: nie je nastavená ani jedna z premenných KODRAVA_HOME, "
              "XDG_CONFIG_HOME a HOME");
}

} // namespace
} // namespace kd2::test
