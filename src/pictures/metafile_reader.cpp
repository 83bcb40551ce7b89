// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "pictures/picture_file.h"

#include "file_system/whole_file.h"
#include "pictures/isolated.h"
#include "pictures/metafile_size.h"
#include "pictures/wmf_curves.h"
#include "pictures/wmf_frame.h"
#include "pictures/wmf_hatches.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <emf2svg.h>
#include <libwmf/api.h>
#include <libwmf/gd.h>
#include <optional>

namespace kd2 {
namespace {

constexpr const char* Invalid = "Metafile is not valid";
// Metafiles are small; a larger file is not one we would draw.
constexpr std::size_t MaxMetafileBytes = 64u << 20;

std::uint32_t le32(const std::string& bytes, std::size_t at) {
    std::uint32_t v = 0;
    std::memcpy(&v, bytes.data() + at, 4);
    return v;
}

// Draws the SVG an enhanced metafile was turned into: the frame fills the picture. The converter
// sizes its SVG by the header's bounds in the reference device's pixels, which for a drawing made
// for a printer is many times the size it is meant to be seen at. A metafile's bitmaps are
// stretched pixel for pixel, as GDI does, not smoothed into one another.
PictureFile render(QByteArray svg, const EnhancedMetafileFrame& frame) {
    int root = svg.indexOf("<svg ");
    if (root >= 0) svg.insert(root + 5, "image-rendering=\"optimizeSpeed\" ");
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) return {{}, Invalid};
    renderer.setViewBox(frame.area);
    QImage image(frame.size, QImage::Format_RGB32);
    if (image.isNull()) return {{}, Invalid};
    image.fill(Qt::white); // as on paper
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(frame.size)));
    return {std::move(image), {}};
}

// The enhanced metafile header (record type 1, signature " EMF"), then records that each lie
// whole within the file, up to the end record. The converter trusts every record's size, so a file
// is cut after its end record and refused when a record reaches beyond it.
bool frameEmf(std::string& bytes) {
    constexpr std::uint32_t Header = 1, End = 14;
    if (bytes.size() < 88 || le32(bytes, 0) != Header || le32(bytes, 40) != 0x464D4520) return false;
    std::size_t at = 0;
    while (at + 8 <= bytes.size()) {
        std::uint32_t type = le32(bytes, at), size = le32(bytes, at + 4);
        if (size < 8 || size % 4 != 0 || size > bytes.size() - at) return false;
        if (at == 0 && size < 88) return false;
        at += size;
        if (type == End) {
            bytes.resize(at);
            return true;
        }
    }
    return false;
}

struct WmfApi {
    WmfApi() = default;
    WmfApi(const WmfApi&) = delete;
    WmfApi& operator=(const WmfApi&) = delete;
    wmfAPI* api = nullptr;
    ~WmfApi() {
        if (api) wmf_api_destroy(api);
    }
};

bool placeable(const std::string& bytes) {
    return bytes.size() >= 4 && le32(bytes, 0) == 0x9AC6CDD7;
}

// Where the file's frame lies in libwmf's device units; what is drawn when it has none.
wmfD_Rect frameOf(const std::string& bytes, wmfD_Rect drawn) {
    std::optional<std::string> probe = windowsMetafileFrame(bytes);
    if (!probe) return drawn;
    wmfAPI_Options options{};
    options.function = wmf_gd_function;
    WmfApi wmf;
    unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    wmfD_Rect frame{};
    if (wmf_api_create(&wmf.api, flags, &options) != wmf_E_None ||
        wmf_mem_open(wmf.api, reinterpret_cast<unsigned char*>(probe->data()), long(probe->size())) !=
            wmf_E_None ||
        wmf_scan(wmf.api, 0, &frame) != wmf_E_None || frame.BR.x <= frame.TL.x || frame.BR.y <= frame.TL.y)
        return drawn;
    return frame;
}

// A raster as the child hands it back: width and height, then one 0xAARRGGBB word a pixel.
void putWord(std::string& out, std::uint32_t v) {
    out.append(reinterpret_cast<const char*>(&v), 4);
}

// libwmf's raster layer draws each record as the file says, in its own colours and without
// transparency, into a true-colour picture at the metafile's own size on the screen, or within the
// cap when that is larger.
std::optional<std::string> drawWindowsMetafile(std::string& bytes) {
    wmfAPI_Options options{};
    options.function = wmf_gd_function;
    WmfApi wmf;
    unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    if (wmf_api_create(&wmf.api, flags, &options) != wmf_E_None) return std::nullopt;
    keepHatchGapsTransparent(wmf.api);
    traceCurvesAsPolygons(wmf.api);
    wmfD_Rect box{};
    if (wmf_mem_open(wmf.api, reinterpret_cast<unsigned char*>(bytes.data()), long(bytes.size())) !=
            wmf_E_None ||
        wmf_scan(wmf.api, 0, &box) != wmf_E_None)
        return std::nullopt;
    unsigned int shownWidth = 0, shownHeight = 0;
    if (wmf_display_size(wmf.api, &shownWidth, &shownHeight, ScreenDpi, ScreenDpi) != wmf_E_None)
        return std::nullopt;
    wmfD_Rect frame = frameOf(bytes, box);
    if (!placeable(bytes)) // the frame in points
        shownWidth = unsigned(std::ceil((frame.BR.x - frame.TL.x) * ScreenDpi / 72)),
        shownHeight = unsigned(std::ceil((frame.BR.y - frame.TL.y) * ScreenDpi / 72));
    QSize size = fittedToCap(shownWidth, shownHeight);
    if (size.isEmpty()) return std::nullopt;
    unsigned int width = unsigned(size.width()), height = unsigned(size.height());
    wmf_gd_t* gd = WMF_GD_GetData(wmf.api);
    gd->type = wmf_gd_image;
    gd->bbox = frame;
    gd->width = width;
    gd->height = height;
    if (wmf_play(wmf.api, 0, &box) != wmf_E_None || !gd->gd_image) return std::nullopt;
    const int* pixels = wmf_gd_image_pixels(gd->gd_image);
    if (!pixels) return std::nullopt;
    std::string out;
    out.reserve(8 + std::size_t(width) * height * 4);
    putWord(out, width);
    putWord(out, height);
    // gd keeps 7 bits of transparency above the colour, 0 for opaque; the picture is all opaque.
    for (std::size_t i = 0, n = std::size_t(width) * height; i < n; ++i)
        putWord(out, 0xff000000u | (std::uint32_t(pixels[i]) & 0xffffffu));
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

} // namespace

// The converters are C code that trusts the file; they run in a child process, so a file that
// faults them is only "not valid".
PictureFile readEnhancedMetafile(const std::string& path) {
    std::string bytes = readWholeFile(path);
    if (bytes.size() > MaxMetafileBytes || !frameEmf(bytes)) return {{}, Invalid};
    std::optional<EnhancedMetafileFrame> frame = enhancedMetafileFrame(bytes);
    if (!frame) return {{}, Invalid};
    std::optional<std::string> svg = runIsolated([&]() -> std::optional<std::string> {
        generatorOptions options{};
        options.nameSpace = const_cast<char*>("");
        options.svgDelimiter = true;
        char* out = nullptr;
        std::size_t length = 0;
        if (!emf2svg(bytes.data(), bytes.size(), &out, &length, &options) || !out) return std::nullopt;
        return std::string(out, length);
    });
    if (!svg) return {{}, Invalid};
    return render(QByteArray::fromStdString(*svg), *frame);
}

PictureFile readWindowsMetafile(const std::string& path) {
    std::string bytes = readWholeFile(path);
    if (bytes.size() > MaxMetafileBytes || bytes.size() < 18) return {{}, Invalid};
    std::optional<std::string> drawn = runIsolated([&] { return drawWindowsMetafile(bytes); });
    if (!drawn) return {{}, Invalid};
    return rasterOf(*drawn);
}

} // namespace kd2
