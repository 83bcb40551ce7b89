// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "photo_time/taken_time.h"

#include "photo_time/exif_time.h"

#include <exiv2/exiv2.hpp>

namespace kd2 {
namespace {

std::string textOf(const Exiv2::ExifData& exif, const char* key) {
    auto found = exif.findKey(Exiv2::ExifKey(key));
    return found == exif.end() ? std::string() : found->toString();
}

} // namespace

std::optional<WallClockTime> takenTime(const std::string& path) {
    // A file that is no picture, or a damaged one, only has no time taken: exiv2's warnings would
    // speak over the tool's own output.
    static const bool muted = (Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute), true);
    (void)muted;
    try {
        auto image = Exiv2::ImageFactory::open(path, false);
        if (!image.get()) return std::nullopt;
        image->readMetadata();
        const Exiv2::ExifData& exif = image->exifData();
        std::string taken = textOf(exif, "Exif.Photo.DateTimeOriginal");
        if (taken.empty()) return std::nullopt;
        return exifTime(taken, textOf(exif, "Exif.Photo.SubSecTimeOriginal"));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace kd2
