// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "pictures/wmf_frame.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>

namespace kd2 {
namespace {

constexpr std::uint32_t PlaceableKey = 0x9AC6CDD7;
constexpr std::size_t PlaceableSize = 22, HeaderSize = 18;

// Little-endian; the unsigned cast keeps a byte such as 0xFF from spreading its sign over the
// result. Callers check the bounds.
int u16(const std::string& b, std::size_t at) {
    return std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8;
}
int s16(const std::string& b, std::size_t at) {
    return std::int16_t(u16(b, at));
}
std::uint32_t u32(const std::string& b, std::size_t at) {
    return std::uint32_t(u16(b, at)) | std::uint32_t(u16(b, at + 2)) << 16;
}
void put16(std::string& out, int v) {
    out += char(v & 0xff);
    out += char((v >> 8) & 0xff);
}
void put32(std::string& out, std::uint32_t v) {
    put16(out, int(v & 0xffff));
    put16(out, int(v >> 16));
}

// Records that set the mapping from logical units to the device.
bool setsMapping(int function) {
    for (int f : {0x0103, 0x020B, 0x020C, 0x020D, 0x020E, 0x020F, 0x0211, 0x0410, 0x0412})
        if (function == f) return true;
    return false;
}

// Records that draw: the frame must be known before the first of them.
bool draws(int function) {
    for (int f : {0x0418, 0x041B, 0x0325, 0x0324, 0x0538, 0x0213, 0x061C, 0x0817, 0x081A,
                  0x0830, 0x0521, 0x0A32, 0x0F43, 0x0B41, 0x0940, 0x0922, 0x0B23, 0x041F,
                  0x0228, 0x0419, 0x0548, 0x061D, 0x0D33, 0x012B, 0x0429})
        if (function == f) return true;
    return false;
}

// A record's size counts 16-bit words, its own two and the function included: five parameters give
// 8.
void record(std::string& out, int function, std::initializer_list<int> words) {
    put32(out, 3 + std::uint32_t(words.size()));
    put16(out, function);
    for (int w : words)
        put16(out, w);
}

} // namespace

// Builds a small metafile that repeats the mapping records found before the first drawing, then
// draws one rectangle on the frame's edges. Scanning it gives the frame in device units under the
// file's own mapping.
std::optional<std::string> windowsMetafileFrame(const std::string& bytes) {
    bool placeable = bytes.size() >= PlaceableSize && u32(bytes, 0) == PlaceableKey;
    std::size_t start = placeable ? PlaceableSize : 0;
    if (bytes.size() < start + HeaderSize || u16(bytes, start + 2) != 9) return std::nullopt;
    std::string mapping;
    // The longest record added below, the pen's, is 8 words; a longer copied one raises this.
    std::uint32_t largest = 8;
    bool window = false;
    int left = 0, top = 0, width = 0, height = 0;
    for (std::size_t at = start + HeaderSize; at + 6 <= bytes.size();) {
        std::uint32_t words = u32(bytes, at);
        int function = u16(bytes, at + 4);
        // A size under 3 words cannot hold the record's own header, and 0 would never advance.
        // Halving the bytes left, rather than doubling `words`, keeps the test from overflowing.
        if (words < 3 || words > (bytes.size() - at) / 2 || function == 0 || draws(function)) break;
        if (setsMapping(function)) {
            mapping.append(bytes, at, std::size_t(words) * 2);
            largest = std::max(largest, words);
            // Parameters are stored last first, so y comes before x; a later record replaces an
            // earlier one.
            if (function == 0x020B && words >= 5) top = s16(bytes, at + 6), left = s16(bytes, at + 8);
            if (function == 0x020C && words >= 5)
                height = s16(bytes, at + 6), width = s16(bytes, at + 8), window = true;
        }
        at += std::size_t(words) * 2;
    }
    if (placeable) {
        // The placeable header's box wins over any window record: left 100 and right 500 give a
        // width of 400.
        left = s16(bytes, 6), top = s16(bytes, 8);
        width = s16(bytes, 10) - left, height = s16(bytes, 12) - top;
    } else if (!window) {
        return std::nullopt;
    }
    if (width == 0 || height == 0) return std::nullopt;
    std::string records = mapping;
    record(records, 0x02FA, {5, 0, 0, 0, 0}); // CREATEPENINDIRECT: the null pen, so the box is exact
    record(records, 0x012D, {0});             // SELECTOBJECT
    // Bottom, right, top, left: an origin of (10, 20) and an extent of 300 x 200 write 220, 310,
    // 20, 10.
    record(records, 0x041B, {top + height, left + width, top, left});
    record(records, 0x0000, {});
    std::string header = bytes.substr(start, HeaderSize);
    std::string out = bytes.substr(0, start);
    out += header.substr(0, 6);
    // In words, without the placeable header: with no mapping copied, 18 + 44 bytes give 31.
    put32(out, std::uint32_t((HeaderSize + records.size()) / 2));
    put16(out, 1);
    put32(out, largest);
    put16(out, 0);
    return out + records;
}

} // namespace kd2
