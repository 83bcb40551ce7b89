// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "controls/scripted_dialogs.h"
#include "main_window/application.h"
#include "settings/support_files.h"
#include "support/settings_lines.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace kd2::test {

// prefix + i + suffix for i = first .. last: numbered("f", 1, 3, ".JPG") = f1.JPG, f2.JPG, f3.JPG.
inline std::vector<std::string> numbered(const std::string& prefix, int first, int last,
                                         const std::string& suffix) {
    std::vector<std::string> out;
    for (int i = first; i <= last; ++i)
        out.push_back(prefix + std::to_string(i) + suffix);
    return out;
}

// An empty file, made without a stream so that ten thousand stay quick.
inline std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline void createEmptyFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0) << path;
    ::close(fd);
}

// The main window started as the tool starts it: support files in a folder of its own, the first
// reading in an empty start directory (which also moves the mask from "*.*" to "*.JPG"), then the
// start-up step. Each test then shows its own directory.
class FormTest : public ::testing::Test {
  protected:
    TempDir home, startDir, dir, journal;
    ScriptedDialogs dialogs;
    std::unique_ptr<Application> app;

    void SetUp() override {
        setenv("KODRAVA_HOME", home.path().c_str(), 1);
        // A journal of runs of the test's own: "Späť" must find this test's runs, and only them.
        setenv("KODRAVA_STATE", journal.path().c_str(), 1);
        installSupportFiles(SupportFiles::fromEnvironment());
        app = std::make_unique<Application>(dialogs, SupportFiles::fromEnvironment(), startDir.path(),
                                            devices());
        form().dispatch([&] { form().FormShow(); });
        form().dispatch([&] { form().Timer1.tick(); });
        ASSERT_THAT(dialogs.texts(), ::testing::IsEmpty());
        ASSERT_FALSE(form().Closed());
        ASSERT_EQ(form().FileListBox1.Mask(), "*.JPG");
    }

    TForm1& form() { return app->form1; }
    // What the side windows are given to show pictures and play sound with: nothing, unless a test
    // needs them.
    virtual Devices devices() { return {}; }

    // A short line template, so that the duplicate report's end can be reached.
    void useTemplate(std::size_t lines) { writeFile(home.file("kd2.for"), installedTemplateText(lines)); }

    void touchAll(const TempDir& d, const std::vector<std::string>& names) {
        for (const auto& n : names)
            d.touch(n);
    }
    void act(const std::function<void()>& handler) { form().dispatch(handler); }
    void show(const std::string& directory) {
        act([&] { form().DirectoryListBox1.setDirectory(directory); });
    }
    void refresh() {
        act([&] { form().Button6Click(); });
    }
    void pressStart() {
        act([&] { form().Button3.click(); });
    }

    // Lines 0 .. n-1 of a list.
    static std::vector<std::string> head(const LineList& list, long long n) {
        std::vector<std::string> out;
        for (long long i = 0; i < n; ++i)
            out.push_back(list.get(i));
        return out;
    }
    std::vector<std::string> oldNames() { return head(form().Memo1, form().FileCount); }
    std::vector<std::string> newNames() { return head(form().Memo2, form().FileCount); }
    const std::vector<std::string>& view() { return form().RichEdit1.lines(); }

    // The duplicate report as it must read: the template file's lines, the header, the names from
    // line 9 as far as the template reaches.
    std::vector<std::string> expectedReport(const std::string& directory,
                                            const std::vector<std::string>& dups) {
        LineList report;
        report.load(home.file("kd2.for"));
        const std::vector<std::string> header = {"Riešenie:",
                                                 "Niektorý súbor alebo súbory",
                                                 "majú zhodné meno zo súborom ktorý",
                                                 "sa nachádza v adresáry:",
                                                 directory,
                                                 "Doporučuje sa:",
                                                 "1, Zmeniť meno nových súborov",
                                                 "2, Premenovať meno starého súboru",
                                                 "Mená duplicitných súborov:"};
        for (std::size_t i = 0; i < header.size(); ++i)
            report.put(static_cast<long long>(i), header[i]);
        for (std::size_t i = 0; i < dups.size(); ++i)
            report.put(static_cast<long long>(9 + i), dups[i]);
        return report.lines();
    }

    // Messages and questions shown since the last call.
    std::vector<std::string> takeTexts() {
        auto texts = dialogs.texts();
        dialogs.shown.clear();
        return texts;
    }
};

} // namespace kd2::test
