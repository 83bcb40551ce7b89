// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "support/photo_fixtures.h"

#include <cstdint>
#include <cstdio> // before jpeglib.h, which uses FILE
#include <cstdlib>
#include <exiv2/exiv2.hpp>
#include <jpeglib.h>
#include <stdexcept>
#include <vector>

namespace kd2::test {

// Builds small pictures in memory and tags them on disk. libjpeg compresses one grey row, repeated
// for the whole height, while the TIFF is laid out field by field through put16 and put32, low
// byte first. Neither holds a time taken until its bytes stand in a file, because tagTaken opens
// the picture by its path and rewrites the metadata there.
std::string greyJpeg(int width, int height) {
    jpeg_compress_struct c{};
    jpeg_error_mgr errors{};
    c.err = jpeg_std_error(&errors);
    jpeg_create_compress(&c);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &bytes, &size);
    c.image_width = static_cast<JDIMENSION>(width);
    c.image_height = static_cast<JDIMENSION>(height);
    c.input_components = 1;
    c.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&c);
    jpeg_start_compress(&c, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(width));
    // Eight pixels run from 0 to 224; the ninth starts at 0 again, since 256 wraps in a byte.
    for (std::size_t x = 0; x < row.size(); ++x)
        row[x] = static_cast<unsigned char>(x * 32);
    while (c.next_scanline < c.image_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&c, rows, 1);
    }
    jpeg_finish_compress(&c);
    // Only after jpeg_finish_compress are the buffer's address and size final. Destroying the
    // compressor does not release that buffer, so it is copied here and freed below.
    std::string out(reinterpret_cast<char*>(bytes), size);
    jpeg_destroy_compress(&c);
    std::free(bytes);
    return out;
}

namespace {

void put16(std::string& out, std::uint16_t v) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>(v >> 8);
}
void put32(std::string& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xffff));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

} // namespace

std::string greyTiff() {
    // Little-endian, one IFD of the baseline grey tags, then one strip of 64 bytes after it.
    constexpr std::uint16_t Count = 9;
    // Header 8, entry count 2, nine entries of 12 and the next-IFD offset 4 put the strip at byte
    // 122.
    constexpr std::uint32_t Strip = 8 + 2 + Count * 12 + 4;
    const struct {
        std::uint16_t tag, type; // type 3: SHORT, 4: LONG
        std::uint32_t value;
    } entries[Count] = {{256, 3, 8},     {257, 3, 8}, {258, 3, 8}, {259, 3, 1}, {262, 3, 1},
                        {273, 4, Strip}, {277, 3, 1}, {278, 3, 8}, {279, 4, 64}};
    std::string out = "II";
    put16(out, 42);
    put32(out, 8);
    put16(out, Count);
    for (const auto& e : entries) {
        put16(out, e.tag);
        put16(out, e.type);
        put32(out, 1);
        if (e.type == 3) {
            put16(out, static_cast<std::uint16_t>(e.value));
            // An entry's value field has four bytes, so a SHORT fills the first two and needs
            // padding.
            put16(out, 0);
        } else {
            put32(out, e.value);
        }
    }
    put32(out, 0);
    for (int k = 0; k < 64; ++k)
        out += static_cast<char>(k * 4);
    return out;
}

void tagTaken(const std::string& path, const std::string& dateTime, const std::string& subSecond) {
    auto image = Exiv2::ImageFactory::open(path);
    image->readMetadata();
    Exiv2::ExifData& exif = image->exifData();
    exif["Exif.Photo.DateTimeOriginal"] = dateTime;
    if (!subSecond.empty()) exif["Exif.Photo.SubSecTimeOriginal"] = subSecond;
    image->writeMetadata();
}

} // namespace kd2::test
