// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "pictures/picture_file.h"

#include <QImageReader>
#include <QSize>

#include <string>

namespace kd2 {

// Whether a picture of this size needs more pixels than the viewer allocates.
inline bool overCap(long long width, long long height) {
    return width * height > MaxPicturePixels;
}

// The divisor, 1, 2, 4 or 8, that brings a picture of this size within the cap when each side is
// divided by it and rounded up, as libjpeg scales; 0 when even an eighth is over it.
int reductionFor(long long width, long long height);

// The decoder's own text, then why the picture is not shown: it is too large, and how large it is.
std::string tooLargeError(const std::string& decoderText, long long width, long long height);

// Keeps a Qt reader from allocating a picture over the cap, whatever the file says.
void limitToCap(QImageReader& reader);

// The size a Qt reader gives before decoding, as the picture will be: a top-down bitmap's header
// holds a negative height, which Qt hands on as it stands.
QSize declaredSize(QImageReader& reader);

// The size a bitmap's header declares, whether or not a reader accepts it; invalid when the file is
// no bitmap.
QSize bitmapHeaderSize(const std::string& path);

} // namespace kd2
