#include "viewer/picture_area.h"

#include "viewer/picture_file.h"

#include <cmath>

namespace kd2 {

PictureArea::PictureArea() {
    AutoSize.onChange([this] {
        fitToPicture();
        changed();
    });
    for (Prop<bool>* look : {&Stretch, &Center, &IncrementalDisplay})
        look->onChange([this] { changed(); });
}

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
    width_ = displayed().width();
    height_ = displayed().height();
}

void PictureArea::changed() {
    Revision = Revision() + 1;
}

QRect PictureArea::drawRect() const {
    const QImage& p = displayed();
    if (Stretch()) return {0, 0, width_, height_};
    if (Center()) return {(width_ - p.width()) / 2, (height_ - p.height()) / 2, p.width(), p.height()};
    return {0, 0, p.width(), p.height()};
}

void PictureArea::decodedRows(const QImage& image, QRect rows) {
    if (decoding_ != &image) {
        decoding_ = &image;
        fitToPicture();
        changed();
    }
    if (!IncrementalDisplay()) return;
    // The band as drawn, rounded outward but never onto rows that hold nothing decoded yet.
    QRect target = drawRect();
    double sx = double(target.width()) / image.width();
    double sy = double(target.height()) / image.height();
    int left = target.x() + int(std::floor(rows.left() * sx));
    int top = target.y() + int(std::floor(rows.top() * sy));
    int right = target.x() + int(std::ceil((rows.left() + rows.width()) * sx));
    int bottom = target.y() + int(std::ceil((rows.top() + rows.height()) * sy));
    QRect band(QPoint(left, top), QPoint(right - 1, bottom - 1));
    auto listeners = OnBand;
    for (auto& f : listeners)
        f(band.intersected(QRect(0, 0, width_, height_)));
}

void PictureArea::load(const std::string& path) {
    DecodeProgress progress;
    if (IncrementalDisplay())
        progress = [this](const QImage& image, QRect rows) { decodedRows(image, rows); };
    PictureFile file;
    try {
        file = readPictureFile(path, progress, IncrementalDisplay());
    } catch (...) {
        decoding_ = nullptr;
        throw;
    }
    decoding_ = nullptr;
    if (!file.image.isNull()) {
        picture_ = std::move(file.image);
        source_ = path.substr(path.find_last_of('/') + 1);
        fitToPicture();
    }
    changed();
    if (!file.error.empty()) throw PictureError(file.error);
}

} // namespace kd2
