// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "viewer/picture.h"

#include <QImage>

namespace kd2 {

// The viewer's decoders: libjpeg, Qt's bitmap and icon readers, and the metafile converters, each
// giving a QImage.
class PictureFiles : public PictureLoader {
  public:
    LoadedPicture load(const std::string& path, const DecodeProgress& progress,
                       bool progressive) const override;
};

// The pixels of a picture these decoders made, for the screen to paint; a null image for any other.
// Inline, so the window reads them without linking the decoders.
inline const QImage& imageOf(const Picture& picture) {
    static const QImage none;
    auto* image = static_cast<const QImage*>(picture.pixels());
    return image ? *image : none;
}

} // namespace kd2
