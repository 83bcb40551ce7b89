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

// A baseline JPEG of one colour, its rows written one at a time so that a picture far over the
// viewer's cap needs no more memory than a row.
std::string jpegOfOneColour(int width, int height, QColor colour);

// The body of an Exif APP1 segment whose first IFD holds the orientation tag alone: "Exif", two
// zero bytes, then the TIFF structure at offset 6, "MM" when `bigEndian`, else "II".
std::string exifPayload(int orientation, bool bigEndian);
// An APP1 segment, marker and length, around `payload`.
std::string app1(const std::string& payload);
// The JPEG `jpeg` with `segment` inserted after its start-of-image marker.
std::string withSegment(const std::string& jpeg, const std::string& segment);

} // namespace kd2::test
