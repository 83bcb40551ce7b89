// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QRectF>
#include <QSize>

#include <optional>
#include <string>

namespace kd2 {

// Metafiles are shown at their own size on a screen of 96 pixels an inch.
constexpr double ScreenDpi = 96;

// A picture `width` x `height` pixels, or, when that is more than MaxPicturePixels, the largest one of
// the same proportions within it: a metafile is drawn at any size, so a large one is drawn smaller
// rather than refused. Empty when either side is not a positive size.
QSize fittedToCap(double width, double height);

// Where an enhanced metafile's picture lies and how large it is shown.
struct EnhancedMetafileFrame {
    // The frame in the reference device's pixels, which the records' device units are.
    QRectF area;
    // The frame at the screen's resolution, fitted to the cap.
    QSize size;
    // The reference device's pixels a millimetre, for the mapping modes of fixed units.
    double pixelsPerMm;
};

// Reads the header of an enhanced metafile (at least its first 88 bytes). The picture is its frame,
// in hundredths of a millimetre; the reference device's size in pixels and in millimetres tells
// where that lies among the records' device units. A header without a frame gives its bounds.
// Nothing when neither encloses anything.
std::optional<EnhancedMetafileFrame> enhancedMetafileFrame(const std::string& header);

} // namespace kd2
