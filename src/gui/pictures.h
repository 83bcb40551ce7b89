// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QIcon>
#include <QPixmap>

namespace kd2::gui {

// The images of the main window's picture buttons, drawn here: each icon holds a normal and a disabled
// image.
enum class Picture { Help, Viewer, Player, Author, Exit };
QIcon pictureButtonIcon(Picture picture);
// The window's icon (the one installed for the desktop's menu).
QIcon applicationIcon();

} // namespace kd2::gui
