// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "viewer/picture_fixtures.h"

#include "viewer/metafile_writer.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <jpeglib.h>
#include <vector>

namespace kd2::test {

QImage twoColourPicture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(Qt::blue);
    // The half is rounded down, so the middle column of an odd width stays blue: at width 5,
    // columns 0 and 1 are red and 2 to 4 blue.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width / 2; ++x)
            image.setPixelColor(x, y, Qt::red);
    return image;
}

std::string jpegOfRows(int width, int height, int components, JpegOptions options,
                       const std::function<const unsigned char*(int y)>& row) {
    // Only the component count chooses the colour space; the grey and CMYK options are not read
    // here. The standard error handler ends the process on a fatal libjpeg error, so no failure is
    // returned.
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    // Set before the compressor is created, since creating it can already report an error.
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Given a null buffer and size zero, libjpeg allocates the output itself and replaces it as it
    // grows. The caller owns the result and has to free it.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = JDIMENSION(width);
    cinfo.image_height = JDIMENSION(height);
    cinfo.input_components = components;
    cinfo.in_color_space = components == 1 ? JCS_GRAYSCALE : components == 4 ? JCS_CMYK : JCS_RGB;
    // The defaults depend on the input colour space, so that is set first. Quality and progression
    // come after, or this call would overwrite them.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, options.quality, TRUE);
    if (options.progressive) jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // The row is asked for once, from the top down, and its pointer is used only until the
        // write returns, so a callback may reuse one buffer. The cast is needed because libjpeg's
        // row type is not const.
        JSAMPROW line = const_cast<JSAMPROW>(row(int(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &line, 1);
    }
    // Flushes the remaining data and sets the final buffer and size, so the bytes can be copied
    // only after it. Destroying the compressor does not free that buffer.
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::string bytes(reinterpret_cast<char*>(buffer), size);
    std::free(buffer);
    return bytes;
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
                // For 200, 100, 50 the black sample is 200 and the others become 255, 127 and 63.
                // A black pixel has k = 0 and stores four zeros instead of dividing by zero.
                int k = std::max({p[0], p[1], p[2]});
                for (int c = 0; c < 3; ++c)
                    cmyk.push_back(static_cast<unsigned char>(k ? p[c] * 255 / k : 0));
                cmyk.push_back(static_cast<unsigned char>(k));
            }
    }
    int components = options.grey ? 1 : options.cmyk ? 4 : 3;
    // The CMYK rows are packed without padding, while QImage may pad its own, so each kind finds
    // its row in its own way.
    return jpegOfRows(rgb.width(), rgb.height(), components, options, [&](int y) {
        return options.cmyk ? cmyk.data() + std::size_t(y) * rgb.width() * 4 : rgb.constScanLine(y);
    });
}

std::string jpegDeclaring(int width, int height) {
    std::string bytes = jpegBytes(twoColourPicture(16, 16));
    // The baseline frame header (FFC0): length, precision, then height and width, big-endian.
    std::size_t sof = bytes.find("\xff\xc0", 2);
    // The offsets count from the marker: two bytes of marker, two of length and one of precision.
    // A height of 3000 is stored as 0B B8; the compressed data remains that of 16x16 pixels.
    bytes[sof + 5] = char(height >> 8);
    bytes[sof + 6] = char(height & 0xff);
    bytes[sof + 7] = char(width >> 8);
    bytes[sof + 8] = char(width & 0xff);
    return bytes;
}

std::string enhancedMetafile(int width, int height, QColor fill) {
    // One logical unit is one pixel here, and the brush record stands before the rectangle it is
    // to fill.
    return enhancedMetafileOf(
        {width, height, 1, {draw::SolidBrush{fill}, draw::Rectangle{{0, 0, width, height}}}});
}

std::string windowsMetafile(int width, int height, QColor fill) {
    return windowsMetafileOf(
        {width, height, 1, {draw::SolidBrush{fill}, draw::Rectangle{{0, 0, width, height}}}});
}

// The tolerance is inclusive and applies to each channel separately; alpha is not compared.
bool near(QColor a, QColor b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace kd2::test
