// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "pictures/exif_orientation.h"

#include <QTransform>

#include <cstdint>
#include <cstring>
#include <optional>

namespace kd2 {
namespace {

constexpr std::uint16_t OrientationTag = 0x0112;
constexpr std::uint16_t ShortType = 3;

// The TIFF structure inside the segment, every read checked against its end: the segment comes
// from the file and may say anything.
class Tiff {
  public:
    Tiff(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}

    bool readByteOrder() {
        if (size_ < 8) return false;
        if (std::memcmp(data_, "II", 2) == 0)
            bigEndian_ = false;
        else if (std::memcmp(data_, "MM", 2) == 0)
            bigEndian_ = true;
        else
            return false;
        return number(2, 2) == 42u;
    }

    // The value at `offset`, `bytes` long, in the segment's byte order; none past its end.
    std::optional<std::uint32_t> number(std::size_t offset, int bytes) const {
        if (offset > size_ || std::size_t(bytes) > size_ - offset) return std::nullopt;
        std::uint32_t value = 0;
        for (int i = 0; i < bytes; ++i) {
            unsigned char b = data_[offset + std::size_t(bigEndian_ ? i : bytes - 1 - i)];
            value = value << 8 | b;
        }
        return value;
    }

  private:
    const unsigned char* data_;
    std::size_t size_;
    bool bigEndian_ = false;
};

// Each IFD entry: tag (2), type (2), count (4), then the value itself when it fits in 4 bytes.
std::optional<std::uint32_t> orientationIn(const Tiff& tiff) {
    auto ifd = tiff.number(4, 4);
    auto entries = ifd ? tiff.number(*ifd, 2) : std::nullopt;
    if (!entries) return std::nullopt;
    for (std::size_t i = 0; i < *entries; ++i) {
        std::size_t entry = std::size_t(*ifd) + 2 + 12 * i;
        auto tag = tiff.number(entry, 2);
        if (!tag) return std::nullopt;
        if (*tag != OrientationTag) continue;
        auto type = tiff.number(entry + 2, 2);
        auto count = tiff.number(entry + 4, 4);
        if (type != ShortType || !count || *count < 1) return std::nullopt;
        return tiff.number(entry + 8, 2);
    }
    return std::nullopt;
}

} // namespace

int exifOrientation(const unsigned char* segment, std::size_t size) {
    constexpr char Signature[] = "Exif\0";
    if (!segment || size < sizeof Signature || std::memcmp(segment, Signature, sizeof Signature) != 0)
        return 1;
    Tiff tiff(segment + sizeof Signature, size - sizeof Signature);
    if (!tiff.readByteOrder()) return 1;
    auto orientation = orientationIn(tiff);
    return orientation && *orientation >= 1 && *orientation <= 8 ? int(*orientation) : 1;
}

QImage upright(const QImage& stored, int orientation) {
    // 5 and 7 are 6, the quarter turn, mirrored across one axis or the other.
    switch (orientation) {
    case 2:
        return stored.mirrored(true, false);
    case 3:
        return stored.transformed(QTransform().rotate(180));
    case 4:
        return stored.mirrored(false, true);
    case 5:
        return stored.transformed(QTransform().rotate(90)).mirrored(true, false);
    case 6:
        return stored.transformed(QTransform().rotate(90));
    case 7:
        return stored.transformed(QTransform().rotate(90)).mirrored(false, true);
    case 8:
        return stored.transformed(QTransform().rotate(270));
    default:
        return stored;
    }
}

} // namespace kd2
