// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "pictures/metafile_canvas.h"

#include <QRectF>

#include <optional>
#include <string_view>

namespace kd2 {

// Draws an enhanced metafile's records, from its header to its end record, on the canvas. EMF+
// records, which dual files carry in comments beside the EMF ones, are passed over.
void playEnhancedMetafile(std::string_view file, MetafileCanvas& canvas);

// Where a Windows metafile's picture lies in its logical units, and how many of them make an inch:
// the placeable header's box, or else the first window its records set (taken at 1440 units an
// inch). Nothing when the file's headers do not read or it has no frame.
struct WindowsMetafileFrame {
    QRectF frame;
    double unitsPerInch;
    std::size_t recordsAt;
};
std::optional<WindowsMetafileFrame> windowsMetafileFrame(std::string_view file);

// Draws a Windows metafile's records on a canvas whose device is the picture, the frame over it.
void playWindowsMetafile(std::string_view file, const WindowsMetafileFrame& frame, MetafileCanvas& canvas);

} // namespace kd2
