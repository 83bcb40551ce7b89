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
// The directory list's folders, open (the path down to the current one) and closed, and the drive
// selector's volumes.
QIcon folderIcon(bool open);
QIcon driveIcon();
// The menu bar's arrow to the entries that do not fit: »
QIcon overflowArrowIcon();

} // namespace kd2::gui
