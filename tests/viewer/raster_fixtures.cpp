// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "viewer/raster_fixtures.h"

#include "viewer/picture_fixtures.h"

#include <QBuffer>

#include <cstdio>
#include <cstdlib>

namespace kd2::test {
namespace {

// Writes the lowest byte first and drops whatever does not fit: 2835 (0x0B13) in four bytes is 13
// 0B 00 00.
void putLittle(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += char((value >> (8 * i)) & 0xff);
}

// The same value in either byte order: 42 in two bytes is 2A 00 little-endian and 00 2A
// big-endian.
void put(std::string& out, std::uint32_t value, int bytes, bool bigEndian) {
    if (!bigEndian) return putLittle(out, value, bytes);
    for (int i = bytes - 1; i >= 0; --i)
        out += char((value >> (8 * i)) & 0xff);
}

std::string bitmapHeader(int width, int height, std::uint32_t pixelBytes) {
    std::string out = "BM";
    // The pixels start at 54, after the 14-byte file header and the 40-byte information header, so
    // the file's length is that plus the pixel bytes.
    putLittle(out, 54 + pixelBytes, 4);
    putLittle(out, 0, 4);
    putLittle(out, 54, 4);
    putLittle(out, 40, 4);
    putLittle(out, std::uint32_t(width), 4);
    // A negative height marks rows stored from the top. The conversion keeps its two's complement
    // form, so -2 is written FE FF FF FF.
    putLittle(out, std::uint32_t(height), 4);
    putLittle(out, 1, 2);  // planes
    putLittle(out, 24, 2); // bits a pixel
    putLittle(out, 0, 4);  // no compression
    putLittle(out, pixelBytes, 4);
    putLittle(out, 2835, 4); // 72 dpi, both ways
    putLittle(out, 2835, 4);
    putLittle(out, 0, 4);
    putLittle(out, 0, 4);
    return out;
}

// Rounds a row of three bytes a pixel up to a multiple of four, as bitmap rows require: width 5
// needs 15 bytes and takes 16, width 4 takes exactly 12.
int rowBytes(int width) {
    return (width * 3 + 3) / 4 * 4;
}

// Returns a whole icon file with one entry, the same layout that iconOf24Bits makes, so iconBytes
// can cut either apart at the same offsets.
std::string savedIcon(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "ICO");
    return bytes.toStdString();
}

// Qt writes every entry at 32 bits; an older writer's 24-bit entry, opaque, is made here.
std::string iconOf24Bits(const QImage& picture) {
    // The mask has one bit a pixel, with rows padded to 32 bits: a width of 33 takes 8 bytes.
    int w = picture.width(), h = picture.height(), stride = rowBytes(w), maskStride = (w + 31) / 32 * 4;
    std::string body;
    putLittle(body, 40, 4);
    putLittle(body, std::uint32_t(w), 4);
    putLittle(body, std::uint32_t(2 * h), 4); // the pixels and their mask
    putLittle(body, 1, 2);
    putLittle(body, 24, 2);
    putLittle(body, 0, 4);
    putLittle(body, std::uint32_t((stride + maskStride) * h), 4);
    body += std::string(16, '\0'); // resolution and palette: none
    std::string bitmap = bitmapBytes(picture, false);
    // Icon entries carry no bitmap file header, so the 54 header bytes are cut off and only the
    // bottom-up pixels kept. A mask of zeros makes every pixel opaque.
    body += bitmap.substr(54) + std::string(std::size_t(maskStride * h), '\0');
    std::string out;
    putLittle(out, 0, 2);
    putLittle(out, 1, 2);
    putLittle(out, 1, 2);
    putLittle(out, std::uint32_t(w & 0xff), 1); // 256 is written 0
    putLittle(out, std::uint32_t(h & 0xff), 1);
    putLittle(out, 0, 2);
    putLittle(out, 1, 2);
    putLittle(out, 24, 2);
    putLittle(out, std::uint32_t(body.size()), 4);
    // The data starts after the 6-byte header and the single 16-byte directory entry.
    putLittle(out, 22, 4);
    return out + body;
}

} // namespace

QImage quadrants(int width, int height) {
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // With an odd size the extra column or row goes to the right or the bottom: at width
            // 5, columns 0 and 1 are left and 2 to 4 right.
            bool right = x >= width / 2, bottom = y >= height / 2;
            image.setPixelColor(x, y,
                                bottom ? (right ? BottomRight : BottomLeft) : (right ? TopRight : TopLeft));
        }
    return image;
}

std::string bitmapBytes(const QImage& picture, bool topDown) {
    QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    int stride = rowBytes(rgb.width());
    // The sign of the height and the row order in the loop below must agree, or the picture would
    // be read upside down.
    std::string out = bitmapHeader(rgb.width(), topDown ? -rgb.height() : rgb.height(),
                                   std::uint32_t(stride * rgb.height()));
    for (int i = 0; i < rgb.height(); ++i) {
        const uchar* row = rgb.constScanLine(topDown ? i : rgb.height() - 1 - i);
        // Starts as zeros over the full stride, so the padding after the last pixel is already in
        // place.
        std::string stored(std::size_t(stride), '\0');
        for (int x = 0; x < rgb.width(); ++x)
            for (int c = 0; c < 3; ++c)
                stored[std::size_t(3 * x + c)] = char(row[3 * x + 2 - c]); // blue, green, red
        out += stored;
    }
    return out;
}

std::string bitmapDeclaring(int width, int height) {
    int stride = rowBytes(width);
    // The header declares the full pixel data, but a single row follows: 5 by -3 declares 48 bytes
    // and holds 16. The pixel size is computed in 32 unsigned bits, so very large sizes wrap.
    return bitmapHeader(width, height, std::uint32_t(stride) * std::uint32_t(height > 0 ? height : -height)) +
           std::string(std::size_t(stride), '\x40');
}

std::string iconBytes(const std::vector<QImage>& entries) {
    std::string directory, data;
    // All directory entries come before any data, so the first picture's data starts at 6 + 16 *
    // n, which is 38 for two entries.
    std::uint32_t offset = 6 + 16 * std::uint32_t(entries.size());
    for (const QImage& entry : entries) {
        // A single-entry file: a 6-byte header, one 16-byte directory entry, then the entry's data.
        std::string one = entry.format() == QImage::Format_RGB888 ? iconOf24Bits(entry) : savedIcon(entry);
        std::string body = one.substr(22);
        // Takes the directory entry without its last four bytes, the offset, which held only for
        // the single-entry file. The new offset is appended in its place.
        std::string record = one.substr(6, 12);
        putLittle(record, offset, 4);
        directory += record;
        data += body;
        // The next entry's data follows directly: if the first of two bodies is 1000 bytes long,
        // the second starts at 1038.
        offset += std::uint32_t(body.size());
    }
    std::string out;
    putLittle(out, 0, 2);
    putLittle(out, 1, 2); // an icon, not a cursor
    putLittle(out, std::uint32_t(entries.size()), 2);
    return out + directory + data;
}

std::string jpegOfOneColour(int width, int height, QColor colour) {
    std::vector<unsigned char> row;
    for (int x = 0; x < width; ++x)
        row.insert(row.end(),
                   {static_cast<unsigned char>(colour.red()), static_cast<unsigned char>(colour.green()),
                    static_cast<unsigned char>(colour.blue())});
    // Every row the same: one row in memory, however large the picture.
    return jpegOfRows(width, height, 3, {}, [&](int) { return row.data(); });
}

std::string exifPayload(int orientation, bool bigEndian) {
    std::string tiff = bigEndian ? "MM" : "II";
    put(tiff, 42, 2, bigEndian);
    // The offset counts from the byte-order mark, not from the "Exif" prefix added at the end.
    put(tiff, 8, 4, bigEndian); // IFD0 right after the header
    put(tiff, 1, 2, bigEndian); // one entry
    put(tiff, 0x0112, 2, bigEndian);
    put(tiff, 3, 2, bigEndian); // SHORT
    put(tiff, 1, 4, bigEndian);
    // A SHORT sits at the start of its four-byte value field in either byte order. Writing it as
    // one four-byte number would put it in the wrong half when big-endian.
    put(tiff, std::uint32_t(orientation), 2, bigEndian);
    put(tiff, 0, 2, bigEndian); // the rest of the value field
    put(tiff, 0, 4, bigEndian); // no next IFD
    // The length is given because the literal contains zero bytes, at which the string would
    // otherwise end.
    return std::string("Exif\0\0", 6) + tiff;
}

std::string app1(const std::string& payload) {
    std::string out = "\xff\xe1";
    // The length counts its own two bytes but not the marker, and is big-endian whatever order the
    // payload uses: the 32-byte Exif payload gives 00 22.
    put(out, std::uint32_t(payload.size() + 2), 2, true);
    return out + payload;
}

std::string withSegment(const std::string& jpeg, const std::string& segment) {
    // Inserts right after the two-byte start-of-image marker, which has to stay first. When called
    // repeatedly, the segment added last comes first in the file.
    return jpeg.substr(0, 2) + segment + jpeg.substr(2);
}

} // namespace kd2::test
