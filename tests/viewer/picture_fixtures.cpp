#include "viewer/picture_fixtures.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <vector>

namespace kd2::test {
namespace {

void put16(std::string& out, int v) {
    out += char(v & 0xff);
    out += char((v >> 8) & 0xff);
}
void put32(std::string& out, std::int64_t v) {
    for (int i = 0; i < 4; ++i)
        out += char((v >> (8 * i)) & 0xff);
}
std::uint32_t colorRef(QColor c) {
    return std::uint32_t(c.red()) | std::uint32_t(c.green()) << 8 | std::uint32_t(c.blue()) << 16;
}

} // namespace

QImage twoColourPicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(Qt::blue);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width / 2; ++x)
            image.setPixelColor(x, y, Qt::red);
    return image;
}

std::string jpegBytes(const QImage& picture, JpegOptions options) {
    QImage rgb = picture.convertToFormat(options.grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    // CMYK as Adobe writes it: every channel inverted, black from the brightest of the three.
    std::vector<unsigned char> cmyk;
    if (options.cmyk) {
        cmyk.reserve(std::size_t(rgb.width()) * rgb.height() * 4);
        for (int y = 0; y < rgb.height(); ++y)
            for (int x = 0; x < rgb.width(); ++x) {
                const uchar* p = rgb.constScanLine(y) + 3 * x;
                int k = std::max({p[0], p[1], p[2]});
                for (int c = 0; c < 3; ++c)
                    cmyk.push_back(static_cast<unsigned char>(k ? p[c] * 255 / k : 0));
                cmyk.push_back(static_cast<unsigned char>(k));
            }
    }
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(rgb.width());
    cinfo.image_height = JDIMENSION(rgb.height());
    cinfo.input_components = options.grey ? 1 : options.cmyk ? 4 : 3;
    cinfo.in_color_space = options.grey ? JCS_GRAYSCALE : options.cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, options.quality, TRUE);
    if (options.progressive) jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = options.cmyk ? cmyk.data() + std::size_t(cinfo.next_scanline) * rgb.width() * 4
                                    : const_cast<JSAMPROW>(rgb.constScanLine(int(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::string bytes(reinterpret_cast<char*>(buffer), size);
    std::free(buffer);
    return bytes;
}

std::string jpegDeclaring(int width, int height) {
    std::string bytes = jpegBytes(twoColourPicture(16, 16));
    // The baseline frame header (FFC0): length, precision, then height and width, big-endian.
    std::size_t sof = bytes.find("\xff\xc0", 2);
    bytes[sof + 5] = char(height >> 8);
    bytes[sof + 6] = char(height & 0xff);
    bytes[sof + 7] = char(width >> 8);
    bytes[sof + 8] = char(width & 0xff);
    return bytes;
}

std::string enhancedMetafile(int width, int height, QColor fill) {
    std::string records;
    put32(records, 39); // EMR_CREATEBRUSHINDIRECT: solid brush, handle 1
    put32(records, 24);
    put32(records, 1);
    put32(records, 0);
    put32(records, colorRef(fill));
    put32(records, 0);
    put32(records, 37); // EMR_SELECTOBJECT
    put32(records, 12);
    put32(records, 1);
    put32(records, 43); // EMR_RECTANGLE over the whole picture
    put32(records, 24);
    for (int v : {0, 0, width, height})
        put32(records, v);
    put32(records, 14); // EMR_EOF
    put32(records, 20);
    put32(records, 0);
    put32(records, 16);
    put32(records, 20);

    const int headerSize = 108;
    std::string out;
    put32(out, 1);
    put32(out, headerSize);
    for (int v : {0, 0, width, height}) // bounds, device pixels, as the drawing reaches
        put32(out, v);
    for (int v : {0, 0, width * 2540 / 96, height * 2540 / 96}) // frame, 0.01 mm at 96 dpi
        put32(out, v);
    put32(out, 0x464D4520);
    put32(out, 0x10000);
    put32(out, headerSize + std::int64_t(records.size()));
    put32(out, 5); // records
    put16(out, 2); // handles
    put16(out, 0);
    for (int v : {0, 0, 0, 1920, 1080, 508, 286, 0, 0, 0, 508000, 286000}) // ... device size, mm, um
        put32(out, v);
    return out + records;
}

std::string windowsMetafile(int width, int height, QColor fill) {
    std::string records;
    auto record = [&](int words, int function, std::initializer_list<int> params) {
        put32(records, words);
        put16(records, function);
        for (int p : params)
            put16(records, p);
    };
    record(5, 0x020B, {0, 0});          // SETWINDOWORG y, x
    record(5, 0x020C, {height, width}); // SETWINDOWEXT y, x
    std::uint32_t c = colorRef(fill);
    record(7, 0x02FC, {0, int(c & 0xffff), int(c >> 16), 0}); // CREATEBRUSHINDIRECT solid
    record(4, 0x012D, {0});                                   // SELECTOBJECT
    record(7, 0x041B, {height, width, 0, 0});                 // RECTANGLE bottom, right, top, left
    record(3, 0x0000, {});                                    // EOF

    std::string placeable;
    put32(placeable, std::int64_t(0x9AC6CDD7));
    for (int v : {0, 0, 0, width, height, 96, 0, 0})
        put16(placeable, v);
    std::uint16_t sum = 0;
    for (std::size_t i = 0; i < 20; i += 2)
        sum ^= std::uint16_t(std::uint8_t(placeable[i]) | std::uint8_t(placeable[i + 1]) << 8);
    put16(placeable, sum);

    std::string header;
    put16(header, 1);
    put16(header, 9);
    put16(header, 0x0300);
    put32(header, (18 + std::int64_t(records.size())) / 2);
    put16(header, 1);
    put32(header, 7);
    put16(header, 0);
    return placeable + header + records;
}

bool near(QColor a, QColor b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace kd2::test
