// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "messages/errors.h"

#include <functional>
#include <memory>
#include <string>

namespace kd2 {

// A picture file that cannot be shown; the text is the message the user sees.
class PictureError : public PlatformError {
  public:
    using PlatformError::PlatformError;
};

// A decoded picture as the viewer's model sees it: its size. Its pixels belong to the decoder that
// made it and to the screen that paints it, so the model needs no image library.
class Picture {
  public:
    virtual ~Picture() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // The pixels for the screen, in the decoder's own image type (the window's decoders give a
    // QImage); none for a picture without pixels. Opaque, so the model needs no image library, and
    // found without RTTI, which does not reach across the modules the decoders may be loaded from.
    virtual const void* pixels() const { return nullptr; }
};

// A rectangle in pixels.
struct Area {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Area&) const = default;
};

// Told each time a part of the picture has been decoded: the picture so far and the part that is new.
using DecodeProgress = std::function<void(const Picture& picture, Area updated)>;

// What reading a picture file gave: the picture (none when nothing could be read) and the error met
// on the way (empty when none). A damaged file whose header reads gives both.
struct LoadedPicture {
    std::shared_ptr<const Picture> picture;
    std::string error;
};

// The picture decoders the viewer is given.
class PictureLoader {
  public:
    virtual ~PictureLoader() = default;
    // Reads a picture, format by the extension of `path` (letter case ignored). `progressive` asks a
    // progressive JPEG to be shown pass by pass. Throws PictureError for an unknown extension and
    // for a file that cannot be opened.
    virtual LoadedPicture load(const std::string& path, const DecodeProgress& progress,
                               bool progressive) const = 0;
};

} // namespace kd2
