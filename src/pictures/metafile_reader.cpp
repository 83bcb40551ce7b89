// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "pictures/picture_file.h"

#include "file_system/whole_file.h"
#include "pictures/isolated.h"
#include "pictures/metafile_players.h"
#include "pictures/metafile_size.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

namespace kd2 {
namespace {

constexpr const char* Invalid = "Metafile is not valid";
// Metafiles are small; a larger file is not one we would draw.
constexpr std::size_t MaxMetafileBytes = 64u << 20;
// The drawing stops after this and shows what it has; the child that draws is ended after the
// other, so the window waits no longer than that for any metafile.
constexpr double DrawingSeconds = 1.0, ChildSeconds = 1.8;

std::uint32_t le32(const std::string& bytes, std::size_t at) {
    std::uint32_t v = 0;
    std::memcpy(&v, bytes.data() + at, 4);
    return v;
}

// The enhanced metafile header (record type 1, signature " EMF"), then records that each lie
// whole within the file, up to the end record. Writers pad records to four bytes, but not all of
// them pad the header's description, so no record's size is held to that.
bool frameEmf(const std::string& bytes) {
    constexpr std::uint32_t Header = 1, End = 14;
    if (bytes.size() < 88 || le32(bytes, 0) != Header || le32(bytes, 40) != 0x464D4520) return false;
    std::size_t at = 0;
    while (at + 8 <= bytes.size()) {
        std::uint32_t type = le32(bytes, at), size = le32(bytes, at + 4);
        if (size < 8 || size > bytes.size() - at) return false;
        if (at == 0 && size < 88) return false;
        at += size;
        if (type == End) return true;
    }
    return false;
}

// A raster as the child hands it back: width and height, then one 0xAARRGGBB word a pixel.
void putWord(std::string& out, std::uint32_t v) {
    out.append(reinterpret_cast<const char*>(&v), 4);
}

std::string rasterBytes(const QImage& image) {
    std::string out;
    std::size_t row = std::size_t(image.width()) * 4;
    out.reserve(8 + row * std::size_t(image.height()));
    putWord(out, std::uint32_t(image.width()));
    putWord(out, std::uint32_t(image.height()));
    for (int y = 0; y < image.height(); ++y)
        out.append(reinterpret_cast<const char*>(image.constScanLine(y)), row);
    return out;
}

PictureFile rasterOf(const std::string& drawn) {
    if (drawn.size() < 8) return {{}, Invalid};
    std::uint32_t width = le32(drawn, 0), height = le32(drawn, 4);
    if (width == 0 || height == 0 || drawn.size() != 8 + std::size_t(width) * height * 4)
        return {{}, Invalid};
    QImage image(int(width), int(height), QImage::Format_RGB32);
    if (image.isNull()) return {{}, Invalid};
    for (int y = 0; y < int(height); ++y)
        std::memcpy(image.scanLine(y), drawn.data() + 8 + std::size_t(y) * width * 4, std::size_t(width) * 4);
    return {std::move(image), {}};
}

// The paper the records draw on, white as on paper.
std::optional<QImage> paper(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull()) return std::nullopt;
    image.fill(Qt::white);
    return image;
}

// The records draw in a child process, so that a fault in the drawing costs only this picture,
// and within a time, so that the window waits for no picture longer than that.
PictureFile drawIsolated(const std::function<std::optional<std::string>()>& draw) {
    std::optional<std::string> drawn = runIsolated(draw, ChildSeconds);
    if (!drawn) return {{}, Invalid};
    return rasterOf(*drawn);
}

} // namespace

PictureFile readEnhancedMetafile(const std::string& path) {
    std::string bytes = readWholeFile(path);
    if (bytes.size() > MaxMetafileBytes || !frameEmf(bytes)) return {{}, Invalid};
    std::optional<EnhancedMetafileFrame> frame = enhancedMetafileFrame(bytes);
    if (!frame) return {{}, Invalid};
    return drawIsolated([&]() -> std::optional<std::string> {
        std::optional<QImage> image = paper(frame->size);
        if (!image) return std::nullopt;
        {
            // The frame, in the device's pixels, over the whole picture.
            double sx = frame->size.width() / frame->area.width(),
                   sy = frame->size.height() / frame->area.height();
            QTransform deviceToImage(sx, 0, 0, sy, -frame->area.x() * sx, -frame->area.y() * sy);
            MetafileCanvas canvas(*image, deviceToImage, frame->pixelsPerMm, DrawingSeconds);
            playEnhancedMetafile(bytes, canvas);
        }
        return rasterBytes(*image);
    });
}

PictureFile readWindowsMetafile(const std::string& path) {
    std::string bytes = readWholeFile(path);
    if (bytes.size() > MaxMetafileBytes) return {{}, Invalid};
    std::optional<WindowsMetafileFrame> frame = windowsMetafileFrame(bytes);
    if (!frame) return {{}, Invalid};
    QSize size = fittedToCap(frame->frame.width() * ScreenDpi / frame->unitsPerInch,
                             frame->frame.height() * ScreenDpi / frame->unitsPerInch);
    if (size.isEmpty()) return {{}, Invalid};
    return drawIsolated([&]() -> std::optional<std::string> {
        std::optional<QImage> image = paper(size);
        if (!image) return std::nullopt;
        {
            MetafileCanvas canvas(*image, QTransform(), ScreenDpi / 25.4, DrawingSeconds);
            playWindowsMetafile(bytes, *frame, canvas);
        }
        return rasterBytes(*image);
    });
}

} // namespace kd2
