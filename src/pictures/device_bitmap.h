// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QImage>

#include <string_view>

namespace kd2 {

// A device-independent bitmap as metafiles hold it: its BITMAPINFO (the header and the colour table)
// and its bits, or, packed, both in one. Decoded by Qt's bitmap reader, or as the PNG or JPEG it
// carries; a null image when it does not read or is larger than a picture may be.
QImage deviceBitmap(std::string_view info, std::string_view bits);
QImage packedDeviceBitmap(std::string_view dib);

} // namespace kd2
