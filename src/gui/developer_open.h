// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QString>

class QWidget;

namespace kd2::gui {

// The developer switch "--open WINDOW[:N]" that lets a screenshot show a side window: once the main
// window has started, WINDOW (help, about, viewer or player) is opened as its menu item opens it, and
// N, when given, is chosen in it as a user would: help shows topic N (from 0); the viewer selects its
// file N and the player selects its file N and presses "Vyber zo zoznamu >". Returns false, opening
// nothing, for a window it does not know.
bool openWhenStarted(QWidget& mainWindow, const QString& which, int delayMs);

} // namespace kd2::gui
