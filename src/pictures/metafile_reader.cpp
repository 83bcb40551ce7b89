#include "pictures/picture_file.h"

#include "controls/whole_file.h"
#include "pictures/isolated.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <emf2svg.h>
#include <libwmf/api.h>
#include <libwmf/svg.h>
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

// Draws the SVG a metafile was turned into at its own size, on white as on paper.
PictureFile render(const QByteArray& svg) {
    QSvgRenderer renderer(svg);
    QSize size = renderer.defaultSize();
    if (!renderer.isValid() || size.isEmpty() || 1LL * size.width() * size.height() > MaxPicturePixels)
        return {{}, Invalid};
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull()) return {{}, Invalid};
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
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

// libwmf's SVG layer, at the metafile's own size at 96 pixels an inch.
std::optional<std::string> windowsMetafileToSvg(std::string& bytes) {
    wmfAPI_Options options{};
    options.function = wmf_svg_function;
    WmfApi wmf;
    unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    if (wmf_api_create(&wmf.api, flags, &options) != wmf_E_None) return std::nullopt;
    wmfD_Rect box{};
    if (wmf_mem_open(wmf.api, reinterpret_cast<unsigned char*>(bytes.data()), long(bytes.size())) !=
            wmf_E_None ||
        wmf_scan(wmf.api, 0, &box) != wmf_E_None)
        return std::nullopt;
    unsigned int width = 0, height = 0;
    if (wmf_display_size(wmf.api, &width, &height, 96, 96) != wmf_E_None) return std::nullopt;
    if (width == 0 || height == 0 || 1LL * width * height > MaxPicturePixels) return std::nullopt;
    wmf_svg_t* svg = WMF_SVG_GetData(wmf.api);
    svg->out = wmf_stream_create(wmf.api, nullptr);
    svg->bbox = box;
    svg->width = width;
    svg->height = height;
    svg->flags |= WMF_SVG_INLINE_IMAGES;
    if (wmf_play(wmf.api, 0, &box) != wmf_E_None) return std::nullopt;
    char* out = nullptr;
    unsigned long length = 0;
    wmf_stream_destroy(wmf.api, svg->out, &out, &length);
    if (!out) return std::nullopt;
    std::string text(out, length);
    wmf_free(wmf.api, out);
    return text;
}

} // namespace

// The converters are C code that trusts the file; they run in a child process, so a file that
// faults them is only "not valid".
PictureFile readEnhancedMetafile(const std::string& path) {
    std::string bytes = readWholeFile(path);
    if (bytes.size() > MaxMetafileBytes || !frameEmf(bytes)) return {{}, Invalid};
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
    return render(QByteArray::fromStdString(*svg));
}

PictureFile readWindowsMetafile(const std::string& path) {
    std::string bytes = readWholeFile(path);
    if (bytes.size() > MaxMetafileBytes || bytes.size() < 18) return {{}, Invalid};
    std::optional<std::string> svg = runIsolated([&] { return windowsMetafileToSvg(bytes); });
    if (!svg) return {{}, Invalid};
    return render(QByteArray::fromStdString(*svg));
}

} // namespace kd2
