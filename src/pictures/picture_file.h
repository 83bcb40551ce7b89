// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "viewer/picture.h"

#include <QImage>
#include <QRect>

#include <functional>
#include <string>

namespace kd2 {

// Told each time a part of the picture has been decoded: the picture so far and the part that is new.
using ImageProgress = std::function<void(const QImage& image, QRect updated)>;

// What reading a picture file gave: the picture (null when nothing could be read) and the error
// met on the way (empty when none). A damaged file whose header reads gives both.
struct PictureFile {
    QImage image;
    std::string error;
};

// No picture larger than this is allocated: 8192 x 8192, 256 MB at four bytes a pixel, so a file
// that declares 60000 x 60000 is refused before any memory is taken.
constexpr long long MaxPicturePixels = 8192LL * 8192LL;

// Reads a picture, format by the extension of `path` (letter case ignored). `progressive` asks a
// progressive JPEG to be shown pass by pass. Throws PictureError for an unknown extension and for a
// file that cannot be opened.
PictureFile readPictureFile(const std::string& path, const ImageProgress& progress, bool progressive);

// The format readers behind it.
PictureFile readJpeg(const std::string& path, const ImageProgress& progress, bool progressive);
PictureFile readWithQt(const std::string& path, const char* format, const char* invalidText);
PictureFile readBitmap(const std::string& path);
PictureFile readIcon(const std::string& path);
PictureFile readEnhancedMetafile(const std::string& path);
PictureFile readWindowsMetafile(const std::string& path);

} // namespace kd2
