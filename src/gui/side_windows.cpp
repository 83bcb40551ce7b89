// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "gui/side_windows.h"

#include "gui/help/about_window.h"
#include "gui/help/help_window.h"
#include "gui/player/player_window.h"
#include "gui/viewer/viewer_window.h"
#include "gui/widgets/binding.h"
#include "main_window/application.h"

#include <QPointer>

#include <memory>

namespace kd2::gui {

namespace {
// Builds the window at its first showing, over the window that asks for it, and shows it modally.
template <class Window> std::function<void(QWidget*)> opener(std::function<Window*(QWidget*)> build) {
    auto window = std::make_shared<QPointer<Window>>();
    return [window, build](QWidget* parent) {
        if (!*window) *window = build(parent);
        (*window)->exec();
    };
}
} // namespace

SideWindowOpeners sideWindows(Application& app, Dialogs& dialogs, Printer& printer) {
    // Every window's handlers run through the main window's model, which puts the cursor back after an
    // error: a hand-over's plan may have shown the hourglass.
    Dispatch dispatch = [&app](const std::function<void()>& handler) { app.form1.dispatch(handler); };
    return {
        opener<HelpWindow>(
            [&, dispatch](QWidget* p) { return new HelpWindow(app.form4, printer, dialogs, dispatch, p); }),
        opener<AboutWindow>([&, dispatch](QWidget* p) { return new AboutWindow(app.form2, dispatch, p); }),
        opener<ViewerWindow>([&, dispatch](QWidget* p) { return new ViewerWindow(app.form5, dispatch, p); }),
        opener<PlayerWindow>([&, dispatch](QWidget* p) { return new PlayerWindow(app.form6, dispatch, p); }),
    };
}

} // namespace kd2::gui
