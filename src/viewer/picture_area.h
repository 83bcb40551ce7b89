// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "controls/prop.h"
#include "viewer/picture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kd2 {

// The picture control: at most one picture, and how it is laid into the area. The screen paints
// displayed() into drawRect(); it follows Revision for size and look, onBand for decoding progress.
class PictureArea {
  public:
    static constexpr int InitialSide = 105;

    Prop<bool> AutoSize{true};
    Prop<bool> Stretch{false};
    Prop<bool> Center{false};
    Prop<bool> IncrementalDisplay{false};
    // Bumped on every change of size, picture or look.
    Prop<unsigned> Revision{0};
    // Tells of each part of the area to repaint while a picture is being decoded (incremental
    // display only), band() being that part; listens until the handle is destroyed.
    Subscription onBand(std::function<void()> f) { return bandListeners_.add(std::move(f)); }
    Area band() const { return band_; }

    // `loader` reads the pictures; without one, every load fails with PictureError.
    explicit PictureArea(const PictureLoader* loader);

    int width() const { return width_; }
    int height() const { return height_; }
    // A request to resize; with auto-size on and a picture held, the area stays at the picture's size.
    void setWidth(int width);
    void setHeight(int height);

    bool hasPicture() const { return displayed() != nullptr; }
    // The picture on show, null when none: while one is decoding with incremental display, the one
    // being decoded.
    const Picture* displayed() const { return decoding_ ? decoding_ : picture_.get(); }
    // The file name of the picture held, for those who cannot see it.
    const std::string& source() const { return source_; }
    // Where the picture is drawn, in area coordinates.
    Area drawRect() const;

    // Loads a file, format by extension. The previous picture stays until the new one is read; a
    // picture whose data is damaged is shown as far as it decoded and its error thrown afterwards.
    // Throws PlatformError with the format's message.
    void load(const std::string& path);

  private:
    void fitToPicture();
    void changed();
    void decodedRows(const Picture& picture, Area rows);

    int width_ = InitialSide;
    int height_ = InitialSide;
    const PictureLoader* loader_;
    std::shared_ptr<const Picture> picture_;
    std::string source_;
    const Picture* decoding_ = nullptr;
    Area band_{};
    Listeners bandListeners_;
    Subscriptions wiring_;
};

} // namespace kd2
