// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "controls/scripted_dialogs.h"
#include "gui/main_window.h"
#include "main_window/application.h"
#include "support/recording_printer.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QWidget>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace kd2::test {

// The main window on the offscreen screen over a directory of pictures, with installed support files,
// scripted dialogs, a recording printer and side windows that only note that they were opened.
class MainWindowTest : public ::testing::Test {
  protected:
    TempDir home, pictures, journal;
    ScriptedDialogs dialogs;
    RecordingPrinter printer;
    std::unique_ptr<Application> app;
    std::unique_ptr<gui::MainWindow> window;
    std::vector<std::string> opened;

    void SetUp() override {
        installSupportFiles({home.path()});
        // A journal of runs of the test's own: "Späť" is enabled by this test's runs only.
        setenv("KODRAVA_STATE", journal.path().c_str(), 1);
    }
    void TearDown() override {
        window.reset();
        app.reset();
    }

    // Shows the window over `files` (created empty) and runs the start-up step.
    void show(const std::vector<std::string>& files = {"a.JPG", "b.JPG", "c.JPG"});
    TForm1& form() { return app->form1; }
    template <class W = QWidget> W* find(const char* name) const {
        return window->findChild<W*>(QString::fromLatin1(name));
    }
    void turnHintsOn();
};

} // namespace kd2::test
