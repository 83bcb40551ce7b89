// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "pictures/picture_files.h"

#include "pictures/picture_file.h"

namespace kd2 {
namespace {

class ImagePicture : public Picture {
  public:
    int width() const override { return image().width(); }
    int height() const override { return image().height(); }
    const void* pixels() const override { return &image(); }
    virtual const QImage& image() const = 0;
};

class DecodedPicture : public ImagePicture {
  public:
    explicit DecodedPicture(QImage image) : image_(std::move(image)) {}
    const QImage& image() const override { return image_; }

  private:
    QImage image_;
};

// The picture a decoder is still writing, seen without a copy: a copy would detach the decoder's
// image at its next row.
class PictureInProgress : public ImagePicture {
  public:
    const QImage& image() const override { return *image_; }
    void show(const QImage& image) { image_ = &image; }

  private:
    const QImage* image_ = nullptr;
};

} // namespace

LoadedPicture PictureFiles::load(const std::string& path, const DecodeProgress& progress,
                                 bool progressive) const {
    PictureInProgress decoding;
    ImageProgress onRows;
    if (progress)
        onRows = [&](const QImage& image, QRect rows) {
            decoding.show(image);
            progress(decoding, {rows.x(), rows.y(), rows.width(), rows.height()});
        };
    PictureFile file = readPictureFile(path, onRows, progressive);
    if (file.image.isNull()) return {nullptr, std::move(file.error)};
    return {std::make_shared<DecodedPicture>(std::move(file.image)), std::move(file.error)};
}

} // namespace kd2
