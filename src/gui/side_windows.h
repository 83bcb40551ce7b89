// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QWidget>

#include <functional>

namespace kd2 {
struct Application;
class Dialogs;
class Printer;
} // namespace kd2

namespace kd2::gui {

// How the main window shows the other windows, each modally over `parent`: the viewer, the player,
// help and about. Each window is built once and kept, so it keeps its state between showings.
struct SideWindowOpeners {
    std::function<void(QWidget*parent)> help, about, viewer, player;
};

// The program's help, about, viewer and player windows over the models in `app`.
SideWindowOpeners sideWindows(Application& app, Dialogs& dialogs, Printer& printer);

} // namespace kd2::gui
