// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "pictures/picture_cap.h"

#include "viewer/viewer_texts.h"

#include <cstdlib>

namespace kd2 {

std::string tooLargeError(const std::string& decoderText, long long width, long long height) {
    return decoderText + " (" + viewer_texts::pictureTooLarge(width, height) + ")";
}

int reductionFor(long long width, long long height) {
    for (int divisor = 1; divisor <= 8; divisor *= 2)
        if (!overCap((width + divisor - 1) / divisor, (height + divisor - 1) / divisor)) return divisor;
    return 0;
}

void limitToCap(QImageReader& reader) {
    // In megabytes, at the four bytes a pixel Qt's readers decode to.
    reader.setAllocationLimit(int(MaxPicturePixels * 4 / (1024 * 1024)));
}

QSize declaredSize(QImageReader& reader) {
    QSize size = reader.size();
    return {std::abs(size.width()), std::abs(size.height())};
}

} // namespace kd2
