// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "gui/main_window.h"

#include "gui/pictures.h"
#include "gui/widgets/accessibility.h"
#include "gui/widgets/fonts.h"
#include "gui/widgets/list_views.h"
#include "gui/widgets/progress_widgets.h"
#include "gui/widgets/timer_driver.h"
#include "gui/widgets/window_frame.h"

#include <QApplication>
#include <QMenuBar>
#include <QWindow>

#include <algorithm>

namespace kd2::gui {

MainWindow::MainWindow(Application& app, const SideWindowOpeners& sideWindows)
    : QMainWindow(nullptr, fixedWindowFlags(Qt::Window)), app_(app), model_(app.form1),
      dispatch_([this](const std::function<void()>& h) { run(h); }) {
    installAccessibility();
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setObjectName(QStringLiteral("TForm1"));
    // The tool sets it for all its windows at its start; a window built without it (the tests) sets
    // its own.
    if (QApplication::windowIcon().isNull()) setWindowIcon(applicationIcon());
    setFont(windowFont());
    auto opener = [this](const std::function<void(QWidget*)>& open) {
        return open ? std::function<void()>([this, open] { open(this); }) : std::function<void()>();
    };
    model_.sideWindows = {opener(sideWindows.help), opener(sideWindows.about), opener(sideWindows.viewer),
                          opener(sideWindows.player)};
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("clientArea"));
    client->setFixedSize(ClientWidth, ClientHeight);
    setCentralWidget(client);
    buildPanels(client);
    buildMenu();
    followForm();
    setFixedSize(ClientWidth, menuBar()->sizeHint().height() + ClientHeight);
    centreOnScreen(*this);
}

void MainWindow::run(const std::function<void()>& handler) {
    model_.dispatch(handler);
    registerView_->refresh();
}

void MainWindow::followForm() {
    setWindowTitle(toQt(model_.Caption()));
    follow(model_.Caption, this, [](MainWindow* w) { w->setWindowTitle(toQt(w->model_.Caption())); });
    follow(model_.Closed, this, [](MainWindow* w) {
        if (w->model_.Closed()) w->close();
    });
    follow(model_.Cursor, this, [](MainWindow* w) { w->showCursor(); });
    driveTimer(model_.Timer1, dispatch_, this);
    driveTimer(model_.Timer2, dispatch_, this);
}

namespace {
bool anyWindowOnScreen() {
    const QWindowList windows = QGuiApplication::topLevelWindows();
    return std::any_of(windows.begin(), windows.end(), [](const QWindow* w) { return w->isExposed(); });
}
} // namespace

// The first plan runs while the window is being shown, before it is on the screen: a wait cursor
// there is seen by no one, and only reading it from the cursor theme costs a few milliseconds.
void MainWindow::showCursor() {
    bool wait = model_.Cursor() == CursorShape::Wait;
    if (wait && !waitCursorShown_ && anyWindowOnScreen()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        waitCursorShown_ = true;
    } else if (!wait && waitCursorShown_) {
        QApplication::restoreOverrideCursor();
        waitCursorShown_ = false;
    }
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_) return;
    shown_ = true;
    if (firstFocus_) firstFocus_->setFocus(Qt::OtherFocusReason);
    run([this] { model_.FormShow(); });
}

} // namespace kd2::gui
