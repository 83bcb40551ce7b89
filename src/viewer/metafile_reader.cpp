/*
 * Turns enhanced and Windows metafiles into an image by way of SVG. Each reader takes the whole
 * file into memory, checks it, has emf2svg or libwmf write SVG text and copies that text, which
 * render() then paints with Qt. A rejected file, a library failure and an SVG that cannot be drawn
 * all come back the same way: no image, and the text Invalid.
 */
#include "viewer/picture_file.h"

#include "controls/whole_file.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <emf2svg.h>
#include <libwmf/api.h>
#include <libwmf/svg.h>

namespace kd2 {
namespace {

constexpr const char* Invalid = "Metafile is not valid";
// Metafiles are small; a larger file is not one we would draw.
constexpr std::size_t MaxMetafileBytes = 64u << 20;

// Goes through memcpy because a field in the buffer need not be aligned for a 32-bit read. The
// caller makes sure that at + 4 lies within bytes.
std::uint32_t le32(const std::string& bytes, std::size_t at) {
    std::uint32_t v = 0;
    std::memcpy(&v, bytes.data() + at, 4);
    return v;
}

// Draws the SVG a metafile was turned into at its own size, on white as on paper.
PictureFile render(const QByteArray& svg) {
    QSvgRenderer renderer(svg);
    QSize size = renderer.defaultSize();
    // Checked before the image is allocated. 1LL makes the product 64-bit: 50000 by 50000 is
    // 2500000000, more than a 32-bit int holds.
    if (!renderer.isValid() || size.isEmpty() || 1LL * size.width() * size.height() > MaxPicturePixels)
        return {{}, Invalid};
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull()) return {{}, Invalid};
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    return {std::move(image), {}};
}

// The enhanced metafile header: record type 1, signature " EMF", the whole size within the file.
bool looksLikeEmf(const std::string& bytes) {
    // Must come first: the reads below reach up to offset 51.
    if (bytes.size() < 88) return false;
    return le32(bytes, 0) == 1 && le32(bytes, 40) == 0x464D4520 && le32(bytes, 4) >= 88 &&
           le32(bytes, 4) <= bytes.size() && le32(bytes, 48) <= bytes.size();
}

// Destroys the libwmf handle on every return path of readWindowsMetafile(). It is declared there
// after the file's bytes, so it goes before the buffer that libwmf reads from.
struct WmfApi {
    wmfAPI* api = nullptr;
    ~WmfApi() {
        if (api) wmf_api_destroy(api);
    }
};

} // namespace

PictureFile readEnhancedMetafile(const std::string& path) {
    std::string bytes = readWholeFile(path);
    if (bytes.size() > MaxMetafileBytes || !looksLikeEmf(bytes)) return {{}, Invalid};
    generatorOptions options{};
    options.nameSpace = const_cast<char*>("");
    options.svgDelimiter = true;
    char* svg = nullptr;
    std::size_t length = 0;
    int ok = emf2svg(bytes.data(), bytes.size(), &svg, &length, &options);
    // Copied first, so that the library's buffer is freed on failure as well as on success.
    QByteArray text(svg ? svg : "", svg ? qsizetype(length) : 0);
    std::free(svg);
    if (!ok) return {{}, Invalid};
    return render(text);
}

PictureFile readWindowsMetafile(const std::string& path) {
    std::string bytes = readWholeFile(path);
    if (bytes.size() > MaxMetafileBytes || bytes.size() < 18) return {{}, Invalid};
    wmfAPI_Options options{};
    options.function = wmf_svg_function;
    WmfApi wmf;
    unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    if (wmf_api_create(&wmf.api, flags, &options) != wmf_E_None) return {{}, Invalid};
    auto* data = reinterpret_cast<unsigned char*>(bytes.data());
    wmfD_Rect box{};
    if (wmf_mem_open(wmf.api, data, long(bytes.size())) != wmf_E_None) return {{}, Invalid};
    if (wmf_scan(wmf.api, 0, &box) != wmf_E_None) return {{}, Invalid};
    unsigned int width = 0, height = 0;
    if (wmf_display_size(wmf.api, &width, &height, 96, 96) != wmf_E_None) return {{}, Invalid};
    if (width == 0 || height == 0 || 1LL * width * height > MaxPicturePixels) return {{}, Invalid};
    wmf_svg_t* svg = WMF_SVG_GetData(wmf.api);
    svg->out = wmf_stream_create(wmf.api, nullptr);
    svg->bbox = box;
    svg->width = width;
    svg->height = height;
    svg->flags |= WMF_SVG_INLINE_IMAGES;
    if (wmf_play(wmf.api, 0, &box) != wmf_E_None) return {{}, Invalid};
    char* out = nullptr;
    unsigned long length = 0;
    // Closing the memory stream hands over its buffer, which is copied and then freed through the
    // handle while that still exists.
    wmf_stream_destroy(wmf.api, svg->out, &out, &length);
    QByteArray text(out ? out : "", out ? qsizetype(length) : 0);
    if (out) wmf_free(wmf.api, out);
    return render(text);
}

} // namespace kd2
