// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QImage>

#include <cstddef>

namespace kd2 {

// The orientation (1 to 8, as Exif numbers them) that the body of an APP1 segment, its marker and
// length left out, gives for its picture: the tag 0x0112 of its first IFD. 1, the picture as stored,
// for a segment that is no Exif, lacks the tag, or is damaged anywhere it is read.
int exifOrientation(const unsigned char* segment, std::size_t size);

// The picture as it is meant to be seen, stored turned or mirrored as `orientation` says.
QImage upright(const QImage& stored, int orientation);

} // namespace kd2
