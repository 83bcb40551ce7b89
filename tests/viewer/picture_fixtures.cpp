// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "viewer/picture_fixtures.h"

#include "viewer/metafile_writer.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <vector>

namespace kd2::test {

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
    return enhancedMetafileOf(
        {width, height, 1, {draw::SolidBrush{fill}, draw::Rectangle{{0, 0, width, height}}}});
}

std::string windowsMetafile(int width, int height, QColor fill) {
    return windowsMetafileOf(
        {width, height, 1, {draw::SolidBrush{fill}, draw::Rectangle{{0, 0, width, height}}}});
}

bool near(QColor a, QColor b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace kd2::test
