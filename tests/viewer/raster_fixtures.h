// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QColor>
#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

namespace kd2::test {

// Pictures as other software writes them, built byte by byte where Qt and libjpeg write only one way.

// Four quadrants, red top left, green top right, blue bottom left, white bottom right: any turn or
// mirror of it moves a known colour into each corner.
QImage quadrants(int width, int height);
inline const QColor TopLeft = Qt::red, TopRight = Qt::green, BottomLeft = Qt::blue, BottomRight = Qt::white;

// A 24-bit bitmap with a BITMAPINFOHEADER; `topDown` stores the rows top first under a negative
// height, as many writers do.
std::string bitmapBytes(const QImage& picture, bool topDown);
// The header of a 24-bit bitmap declaring `width` x `height`, with one row of pixels after it.
std::string bitmapDeclaring(int width, int height);

// One icon file holding every picture given, in that order: a picture in Format_RGB888 as a 24-bit
// entry, any other at 32 bits by Qt's own icon writer.
std::string iconBytes(const std::vector<QImage>& entries);

// An Exif APP1 segment (marker, length and all) whose first IFD holds the orientation tag; `bigEndian`
// writes it as "MM", else "II".
std::string exifOrientation(int orientation, bool bigEndian);
// The JPEG `jpeg` with `segment` inserted after its start-of-image marker.
std::string withSegment(const std::string& jpeg, const std::string& segment);

} // namespace kd2::test
