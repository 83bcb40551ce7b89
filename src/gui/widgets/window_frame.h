// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QFrame>
#include <QRect>
#include <Qt>

namespace kd2::gui {

// A window's border with the system menu, the minimise button and the close box, and no maximise
// button: the layouts are fixed. `minimise` false leaves the close box alone (the about window).
Qt::WindowFlags fixedWindowFlags(Qt::WindowType kind, bool minimise = true);

// Moves the window, frame included, to the middle of its screen's free area.
void centreOnScreen(QWidget& window);

// A plain raised panel of the designs, at its place in `parent`.
QFrame* raisedPanel(QWidget* parent, const char* name, QRect place);

} // namespace kd2::gui
