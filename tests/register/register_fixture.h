// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "controls/scripted_dialogs.h"
#include "main_window/application.h"
#include "settings/support_files.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace kd2::test {

using Pairs = std::vector<std::pair<std::string, std::string>>; // old name, new name

// The text of a register file: the directory, the pairs, then single-blank lines up to `minLines`
// (at least the blank after the pairs and the end mark), every line ended by `eol`.
inline std::string registerText(const std::string& directory, const Pairs& pairs, std::size_t minLines = 10,
                                const std::string& eol = "\r\n") {
    std::string text = directory + eol;
    for (const auto& [oldName, newName] : pairs)
        text += oldName + eol + newName + eol;
    std::size_t lines = 1 + 2 * pairs.size();
    for (; lines < std::max(minLines, 2 * pairs.size() + 3); ++lines)
        text += " " + eol;
    return text;
}

// Every regular file of a directory with its bytes.
inline std::map<std::string, std::string> contents(const std::string& directory) {
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(directory))
        if (e.is_regular_file()) out[e.path().filename().string()] = readFile(e.path().string());
    return out;
}

// An empty file, made without a stream so that tens of thousands stay quick.
inline void createEmpty(const std::string& path) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0) << path;
    ::close(fd);
}

// The program with its support files in a folder of its own, started as the event loop starts it.
class RegisterTest : public ::testing::Test {
  protected:
    TempDir home, journal;
    ScriptedDialogs dialogs;
    std::unique_ptr<Application> app;

    // `templateLines` 0 keeps the installed template.
    void start(std::size_t templateLines = 0) {
        setenv("KODRAVA_HOME", home.path().c_str(), 1);
        // A journal of runs of the test's own: "Späť" must find this test's runs, and only them.
        setenv("KODRAVA_STATE", journal.path().c_str(), 1);
        if (templateLines) writeFile(home.file("kd2.for"), installedTemplateText(templateLines));
        installSupportFiles({home.path()});
        app = std::make_unique<Application>(dialogs, SupportFiles{home.path()});
        form().dispatch([&] { form().Timer1.tick(); });
        ASSERT_TRUE(dialogs.shown.empty()) << dialogs.shown.front().text;
        ASSERT_FALSE(form().Closed());
    }

    TForm1& form() { return app->form1; }

    void show(const std::string& directory) {
        form().dispatch([&] { form().DirectoryListBox1.setDirectory(directory); });
    }
    void exportTo(std::optional<std::string> path) {
        dialogs.fileAnswers = {std::move(path)};
        form().dispatch([&] { form().Button1.click(); });
    }
    void importFrom(std::optional<std::string> path) {
        dialogs.fileAnswers = {std::move(path)};
        form().dispatch([&] { form().Button2.click(); });
    }
    void pressStart() {
        form().dispatch([&] { form().Button3.click(); });
    }
    // Messages, notices and questions shown since the last call.
    std::vector<std::string> takeTexts() {
        auto texts = dialogs.texts();
        dialogs.shown.clear();
        return texts;
    }
};

} // namespace kd2::test
