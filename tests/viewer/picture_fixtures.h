// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QColor>
#include <QImage>

#include <functional>
#include <string>

namespace kd2::test {

// Pictures made by the tests themselves, each a known drawing so that sizes and pixels can be checked.

// Left half red, right half blue: what every raster fixture shows.
QImage twoColourPicture(int width, int height);

struct JpegOptions {
    bool progressive = false;
    bool grey = false;
    bool cmyk = false;
    int quality = 95;
};
// Encodes with libjpeg; returns the file's bytes.
std::string jpegBytes(const QImage& picture, JpegOptions options = {});
// The same of rows given one at a time (1 grey, 3 RGB or 4 CMYK samples a pixel), for pictures too
// large to hold whole.
std::string jpegOfRows(int width, int height, int components, JpegOptions options,
                       const std::function<const unsigned char*(int y)>& row);
// A small baseline JPEG whose frame header lies: it declares `width` x `height`.
std::string jpegDeclaring(int width, int height);

// A metafile of `width` x `height` pixels filled with `fill` (a solid rectangle over the whole of it).
std::string enhancedMetafile(int width, int height, QColor fill);
std::string windowsMetafile(int width, int height, QColor fill);

// Whether two colours differ by at most `tolerance` in each channel.
bool near(QColor a, QColor b, int tolerance = 24);

} // namespace kd2::test
