// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QFont>
#include <QStringList>

namespace kd2::gui {

// The windows' fonts, sized in pixels so that the system's font size cannot move the fixed layouts.
// A face of the designs, or its closest installed sibling.
QFont designFont(const QStringList& families, int pixelSize);
// "MS Sans Serif" 8 pt, the font of every window.
QFont windowFont();
// The main window's title in a script face, and its larger file count.
QFont titleFont();
QFont countFont();

} // namespace kd2::gui
