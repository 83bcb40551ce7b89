// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "main_window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QTest>

namespace kd2::test {

// Creates the files first, so they are there when the application is built over their directory.
// The window refers to the application, so it is made after it, and TearDown releases the two in
// reverse.
void MainWindowTest::show(const std::vector<std::string>& files) {
    for (const std::string& name : files)
        pictures.touch(name);
    app = std::make_unique<Application>(dialogs, SupportFiles{home.path()}, pictures.path());
    form().usePrinter(printer);
    gui::SideWindowOpeners openers{
        [this](QWidget*) { opened.push_back("help"); }, [this](QWidget*) { opened.push_back("about"); },
        [this](QWidget*) { opened.push_back("viewer"); }, [this](QWidget*) { opened.push_back("player"); }};
    window = std::make_unique<gui::MainWindow>(*app, openers);
    window->show();
    window->activateWindow();
    // Focus and shortcut tests rely on the window being active. A failed ASSERT here leaves only
    // show(), not the calling test.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // The start-up step's 1 ms timer.
    ASSERT_TRUE(QTest::qWaitFor([this] { return form().CaptionStep == 1; }));
}

void MainWindowTest::turnHintsOn() {
    find<QAction>("Zapnut1")->trigger();
}

} // namespace kd2::test
