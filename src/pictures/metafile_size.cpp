// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "pictures/metafile_size.h"

#include "pictures/picture_file.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace kd2 {
namespace {

constexpr double HundredthsOfMmPerInch = 2540;

double s32(const std::string& bytes, std::size_t at) {
    std::int32_t v = 0;
    std::memcpy(&v, bytes.data() + at, 4);
    return v;
}

// A RECTL: left, top, right and bottom.
struct Edges {
    double left, top, right, bottom;
    bool encloses() const { return right > left && bottom > top; }
};
Edges edgesAt(const std::string& bytes, std::size_t at) {
    return {s32(bytes, at), s32(bytes, at + 4), s32(bytes, at + 8), s32(bytes, at + 12)};
}

} // namespace

QSize fittedToCap(double width, double height) {
    if (!(width > 0 && height > 0) || !std::isfinite(width * height)) return {};
    double scale = std::min(1.0, std::sqrt(double(MaxPicturePixels) / (width * height)));
    // Rounded down when scaled, so the picture stays within the cap.
    auto side = [&](double v) { return std::max(1.0, scale < 1 ? std::floor(v * scale) : std::round(v)); };
    double w = side(width), h = side(height);
    if (w * h > double(MaxPicturePixels)) return {}; // a side of a pixel and another beyond the cap
    return {int(w), int(h)};
}

std::optional<EnhancedMetafileFrame> enhancedMetafileFrame(const std::string& header) {
    if (header.size() < 88) return std::nullopt;
    Edges bounds = edgesAt(header, 8), frame = edgesAt(header, 24);
    double pixelsX = s32(header, 72), pixelsY = s32(header, 76);
    double mmX = s32(header, 80), mmY = s32(header, 84);
    // Device pixels a hundredth of a millimetre; a device that gives no size is taken for the screen.
    bool sized = pixelsX > 0 && pixelsY > 0 && mmX > 0 && mmY > 0;
    double perX = sized ? pixelsX / (mmX * 100) : ScreenDpi / HundredthsOfMmPerInch;
    double perY = sized ? pixelsY / (mmY * 100) : ScreenDpi / HundredthsOfMmPerInch;
    if (!frame.encloses()) {
        if (!bounds.encloses()) return std::nullopt;
        frame = {bounds.left / perX, bounds.top / perY, bounds.right / perX, bounds.bottom / perY};
    }
    QRectF area(frame.left * perX, frame.top * perY, (frame.right - frame.left) * perX,
                (frame.bottom - frame.top) * perY);
    QSize size = fittedToCap((frame.right - frame.left) * ScreenDpi / HundredthsOfMmPerInch,
                             (frame.bottom - frame.top) * ScreenDpi / HundredthsOfMmPerInch);
    if (size.isEmpty()) return std::nullopt;
    // A drawing made on a screen is drawn pixel for pixel: a screen that gives its size in whole
    // millimetres is a fraction of a per cent off its true resolution, and a scale that small only
    // blurs every edge of the drawing.
    if (std::abs(area.width() - size.width()) <= 1 && std::abs(area.height() - size.height()) <= 1)
        area.setSize(QSizeF(size));
    return EnhancedMetafileFrame{area, size, perX * 100};
}

} // namespace kd2
