// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "pictures/device_bitmap.h"

#include "pictures/picture_cap.h"
#include "pictures/record_bytes.h"

#include <QBuffer>
#include <QImageReader>

#include <string>

namespace kd2 {
namespace {

// Turns a device-independent bitmap into a QImage by giving Qt's readers a whole picture file in
// memory. A packed bitmap is first cut in two where its header, masks and colour table end, then
// goes the way of one that comes in two parts. There the header's fields are checked, and the bits
// are either read as the PNG or JPEG they are, or put behind a newly made file header and read as
// a BMP.
constexpr std::uint32_t BiBitfields = 3, BiJpeg = 4, BiPng = 5;

struct Header {
    std::uint32_t size = 0, compression = 0, coloursUsed = 0;
    long long width = 0, height = 0;
    int bits = 0;
    // Where the bits start after the header in a packed bitmap.
    std::size_t bitsAt() const {
        std::size_t colours = 0;
        // Zero colours used, or more than the depth can number, means a full table: at 8 bits 16
        // stays 16 and 0 becomes 256. Above 8 bits no table is counted.
        if (bits <= 8) colours = coloursUsed && coloursUsed < (1u << bits) ? coloursUsed : 1u << bits;
        std::size_t masks = compression == BiBitfields && size == 40 ? 12 : 0;
        // The old 12-byte header has colours of 3 bytes, the others of 4: with 256 colours the
        // bits start at 12 + 768 = 780 or at 40 + 1024 = 1064.
        return size + masks + colours * (size == 12 ? 3 : 4);
    }
};

// A header size below 40 other than 12 leaves the width 0, which deviceBitmap refuses.
Header headerOf(RecordBytes b) {
    Header h;
    h.size = b.u32(0);
    if (h.size == 12) {
        h.width = b.u16(4), h.height = b.s16(6), h.bits = b.u16(10);
    } else if (h.size >= 40) {
        h.width = b.s32(4), h.height = b.s32(8), h.bits = b.u16(14);
        h.compression = b.u32(16), h.coloursUsed = b.u32(32);
    }
    return h;
}

QImage read(const QByteArray& bytes, const char* format) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    limitToCap(reader);
    QSize size = reader.size();
    // The size comes from the picture's header, so one that is too large is turned away before its
    // pixels are decoded.
    if (!size.isValid() || overCap(size.width(), size.height())) return {};
    return reader.read();
}

} // namespace

QImage deviceBitmap(std::string_view info, std::string_view bits) {
    RecordBytes b(info);
    Header h = headerOf(b);
    // A negative height is allowed: it marks rows stored from the top down.
    if (h.size < 12 || h.size > info.size() || h.width <= 0 || h.height == 0 || h.bits > 32) return {};
    if (overCap(h.width, h.height < 0 ? -h.height : h.height)) return {};
    if (h.compression == BiJpeg || h.compression == BiPng)
        return read(QByteArray(bits.data(), qsizetype(bits.size())), h.compression == BiPng ? "png" : "jpeg");
    // A bitmap file around them for Qt's reader: its header, then the info, then the bits.
    std::string file = "BM";
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            file += char((v >> (8 * i)) & 0xff);
    };
    // The file header is 14 bytes: "BM", the file's size, a zero field and where the bits start.
    // An info of 40 bytes and bits of 400 give 454 and 54.
    put32(std::uint32_t(14 + info.size() + bits.size()));
    put32(0);
    put32(std::uint32_t(14 + info.size()));
    file.append(info);
    file.append(bits);
    return read(QByteArray(file.data(), qsizetype(file.size())), "bmp");
}

QImage packedDeviceBitmap(std::string_view dib) {
    std::size_t at = headerOf(RecordBytes(dib)).bitsAt();
    // substr throws when it starts past the end, so a header that claims more than there is ends
    // here.
    if (at > dib.size()) return {};
    return deviceBitmap(dib.substr(0, at), dib.substr(at));
}

} // namespace kd2
