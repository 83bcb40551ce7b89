// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "pictures/metafile_drawing.h"

#include "file_system/whole_file.h"
#include "pictures/metafile_players.h"
#include "pictures/metafile_size.h"

#include <cstdint>
#include <cstring>

namespace kd2 {
namespace {

// Metafiles are small; a larger file is not one we would draw.
constexpr std::size_t MaxMetafileBytes = 64u << 20;
// The drawing stops after this and shows what it has, so that the window answers a screen reader
// within the reader's own timeout (800 ms) while a picture loads.
constexpr double DrawingSeconds = 0.5;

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

// The paper the records draw on, white as on paper.
std::optional<QImage> paper(QSize size) {
    if (size.isEmpty()) return std::nullopt;
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull()) return std::nullopt;
    image.fill(Qt::white);
    return image;
}

std::optional<std::string> drawEnhanced(const std::string& bytes) {
    std::optional<EnhancedMetafileFrame> frame;
    if (frameEmf(bytes)) frame = enhancedMetafileFrame(bytes);
    std::optional<QImage> image = paper(frame ? frame->size : QSize());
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
}

std::optional<std::string> drawWindows(const std::string& bytes) {
    std::optional<WindowsMetafileFrame> frame = windowsMetafileFrame(bytes);
    if (!frame) return std::nullopt;
    std::optional<QImage> image = paper(fittedToCap(frame->frame.width() * ScreenDpi / frame->unitsPerInch,
                                                    frame->frame.height() * ScreenDpi / frame->unitsPerInch));
    if (!image) return std::nullopt;
    {
        MetafileCanvas canvas(*image, QTransform(), ScreenDpi / 25.4, DrawingSeconds);
        playWindowsMetafile(bytes, *frame, canvas);
    }
    return rasterBytes(*image);
}

} // namespace

std::optional<std::string> drawMetafile(const std::string& path, bool enhanced) {
    std::string bytes = readWholeFile(path);
    if (bytes.size() > MaxMetafileBytes) return std::nullopt;
    return enhanced ? drawEnhanced(bytes) : drawWindows(bytes);
}

} // namespace kd2
