// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "viewer/picture_area.h"

#include "viewer/viewer_texts.h"

#include <algorithm>
#include <cmath>

namespace kd2 {

PictureArea::PictureArea(const PictureLoader* loader) : loader_(loader) {
    // The size is refitted before Revision moves, so whoever follows Revision reads the final
    // size. Turning AutoSize off keeps the current size.
    wiring_ += AutoSize.onChange([this] {
        fitToPicture();
        changed();
    });
    for (Prop<bool>* look : {&Stretch, &Center, &IncrementalDisplay})
        wiring_ += look->onChange([this] { changed(); });
}

// With AutoSize on and a picture 200 wide, setWidth(433) stores 433 and fitToPicture() puts 200
// back before Revision moves.
void PictureArea::setWidth(int width) {
    width_ = width;
    fitToPicture();
    changed();
}

void PictureArea::setHeight(int height) {
    height_ = height;
    fitToPicture();
    changed();
}

void PictureArea::fitToPicture() {
    if (!AutoSize() || !hasPicture()) return;
    width_ = displayed()->width();
    height_ = displayed()->height();
}

void PictureArea::changed() {
    Revision = Revision() + 1;
}

// Stretch wins over Center. In an area 433 wide, a centred picture 200 wide starts at 116, and one
// 533 wide starts at -50, cut on both sides.
Area PictureArea::drawRect() const {
    const Picture* p = displayed();
    int w = p ? p->width() : 0;
    int h = p ? p->height() : 0;
    if (Stretch()) return {0, 0, width_, height_};
    if (Center()) return {(width_ - w) / 2, (height_ - h) / 2, w, h};
    return {0, 0, w, h};
}

namespace {
Area intersection(Area a, Area b) {
    int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    int right = std::min(a.x + a.width, b.x + b.width), bottom = std::min(a.y + a.height, b.y + b.height);
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}
} // namespace

void PictureArea::decodedRows(const Picture& image, Area rows) {
    // The first band of a new picture makes displayed() return it, so size and Revision follow
    // once; its later bands skip this.
    if (decoding_ != &image) {
        decoding_ = &image;
        fitToPicture();
        changed();
    }
    if (!IncrementalDisplay()) return;
    // The band as drawn, rounded outward but never onto rows that hold nothing decoded yet.
    Area target = drawRect();
    double sx = double(target.width) / image.width();
    double sy = double(target.height) / image.height();
    int left = target.x + int(std::floor(rows.x * sx));
    int top = target.y + int(std::floor(rows.y * sy));
    int right = target.x + int(std::ceil((rows.x + rows.width) * sx));
    int bottom = target.y + int(std::ceil((rows.y + rows.height) * sy));
    // Clipped because a centred picture larger than the area gives negative coordinates. Stored
    // before the listeners run, so that band() is already the new part.
    band_ = intersection({left, top, right - left, bottom - top}, {0, 0, width_, height_});
    bandListeners_.notify();
}

void PictureArea::load(const std::string& path) {
    if (!loader_) throw PictureError(viewer_texts::NoPictureDecoder + path);
    DecodeProgress progress;
    if (IncrementalDisplay())
        progress = [this](const Picture& image, Area rows) { decodedRows(image, rows); };
    LoadedPicture file;
    try {
        file = loader_->load(path, progress, IncrementalDisplay());
    } catch (...) {
        decoding_ = nullptr;
        throw;
    }
    // From here displayed() returns picture_ again, which is what fitToPicture() below has to
    // measure.
    decoding_ = nullptr;
    if (file.picture) {
        picture_ = std::move(file.picture);
        // Without a slash, npos + 1 wraps to 0 and the whole path is kept.
        source_ = path.substr(path.find_last_of('/') + 1);
        fitToPicture();
    }
    // Runs even when no picture came back, since bands of the abandoned one may have been painted.
    changed();
    if (!file.error.empty()) throw PictureError(file.error);
}

} // namespace kd2
