// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "help/canvas.h"

#include <algorithm>
#include <array>

namespace kd2 {
namespace {

// Draws into an array of pixels held row by row from the top, and writes it out as a bitmap file.
// Gradients and letters both end in fill, which does the clipping, so drawing may run over the
// edges. Text is looked up letter by letter in a small table of glyphs.
constexpr int GlyphWidth = 5;
constexpr int GlyphHeight = 7;

struct Glyph {
    char c;
    // One string a row, '1' for a painted pixel. glyph reads GlyphWidth characters of each, so
    // none may be shorter.
    std::array<const char*, GlyphHeight> rows;
};

// clang-format off
constexpr Glyph glyphs[] = {
    {'A', {"01110", "10001", "10001", "11111", "10001", "10001", "10001"}},
    {'D', {"11110", "10001", "10001", "10001", "10001", "10001", "11110"}},
    {'E', {"11111", "10000", "10000", "11110", "10000", "10000", "11111"}},
    {'F', {"11111", "10000", "10000", "11110", "10000", "10000", "10000"}},
    {'G', {"01110", "10001", "10000", "10111", "10001", "10001", "01111"}},
    {'J', {"00111", "00010", "00010", "00010", "00010", "10010", "01100"}},
    {'K', {"10001", "10010", "10100", "11000", "10100", "10010", "10001"}},
    {'O', {"01110", "10001", "10001", "10001", "10001", "10001", "01110"}},
    {'P', {"11110", "10001", "10001", "11110", "10000", "10000", "10000"}},
    {'R', {"11110", "10001", "10001", "11110", "10100", "10010", "10001"}},
    {'V', {"10001", "10001", "10001", "10001", "10001", "01010", "00100"}},
    {'W', {"10001", "10001", "10001", "10101", "10101", "10101", "01010"}},
    {'0', {"01110", "10001", "10011", "10101", "11001", "10001", "01110"}},
    {'1', {"00100", "01100", "00100", "00100", "00100", "00100", "01110"}},
    {'2', {"01110", "10001", "00001", "00010", "00100", "01000", "11111"}},
    {'3', {"11111", "00010", "00100", "00010", "00001", "10001", "01110"}},
    {'4', {"00010", "00110", "01010", "10010", "11111", "00010", "00010"}},
    {'5', {"11111", "10000", "11110", "00001", "00001", "10001", "01110"}},
    {'.', {"00000", "00000", "00000", "00000", "00000", "01100", "01100"}},
};
// clang-format on

void putLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    // Lowest byte first, whatever the machine's own order: 40 in 4 bytes becomes 28 00 00 00 in
    // hex. `bytes` may be at most 4, the size of the value.
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xff);
}

// The arithmetic is done in int, so a falling blend works too: from 200 to 100, step 1 of 4 gives
// 200 - 25 = 175. `steps` must not be 0.
std::uint8_t blend(std::uint8_t a, std::uint8_t b, int step, int steps) {
    return static_cast<std::uint8_t>(a + (b - a) * step / steps);
}

} // namespace

// The surface starts black. The product is formed as an int, so it must fit one and not be
// negative.
Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), Rgb{0, 0, 0}) {}

// Unlike fill, this doesn't check its coordinates: both must lie inside the surface.
Rgb Canvas::pixel(int x, int y) const {
    return pixels_[static_cast<std::size_t>(y * width_ + x)];
}

void Canvas::fill(int x, int y, int w, int h, Rgb colour) {
    // Only the part inside the surface is painted: x = -3 with w = 10 paints columns 0 to 6. An
    // area wholly outside, or of no size, paints nothing.
    for (int row = std::max(y, 0); row < std::min(y + h, height_); ++row)
        for (int col = std::max(x, 0); col < std::min(x + w, width_); ++col)
            pixels_[static_cast<std::size_t>(row * width_ + col)] = colour;
}

void Canvas::verticalGradient(Rgb top, Rgb bottom) {
    for (int row = 0; row < height_; ++row) {
        // Counting to height - 1 gives the last row exactly the bottom colour; the floor of 1
        // avoids dividing by zero on a surface one row high.
        int last = std::max(height_ - 1, 1);
        fill(0, row, width_, 1,
             {blend(top.r, bottom.r, row, last), blend(top.g, bottom.g, row, last),
              blend(top.b, bottom.b, row, last)});
    }
}

int Canvas::textWidth(std::string_view text, int scale) {
    if (text.empty()) return 0;
    // Each character takes its 5 pixels and a gap of 1, but the last gap isn't counted: two
    // characters at scale 3 are 2 * 6 * 3 - 3 = 33 wide.
    return static_cast<int>(text.size()) * (GlyphWidth + 1) * scale - scale;
}

void Canvas::text(int x, int y, std::string_view text, int scale, Rgb colour) {
    for (char c : text) {
        glyph(x, y, c, scale, colour);
        // The place moves on even when a character has no glyph, which is how a space leaves its
        // gap.
        x += (GlyphWidth + 1) * scale;
    }
}

void Canvas::glyph(int x, int y, char c, int scale, Rgb colour) {
    auto found = std::find_if(std::begin(glyphs), std::end(glyphs), [c](const Glyph& g) { return g.c == c; });
    if (found == std::end(glyphs)) return; // a blank
    for (int row = 0; row < GlyphHeight; ++row)
        for (int col = 0; col < GlyphWidth; ++col)
            if (found->rows[row][col] == '1') fill(x + col * scale, y + row * scale, scale, scale, colour);
}

std::string Canvas::bmp() const {
    // Each row of the file is padded to a multiple of 4 bytes: 5 pixels take 15 bytes, stored as
    // 16, while 500 take 1500 and need no padding.
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(width_) * 3 + 3) & ~3u;
    const std::uint32_t imageBytes = rowBytes * static_cast<std::uint32_t>(height_);
    // The file header is 14 bytes and the info header 40, so the pixels start at byte 54. The
    // fields written below must add up to this.
    const std::uint32_t headerBytes = 14 + 40;
    std::string out;
    out.reserve(headerBytes + imageBytes);
    out += "BM";
    putLittleEndian(out, headerBytes + imageBytes, 4);
    putLittleEndian(out, 0, 4); // reserved
    putLittleEndian(out, headerBytes, 4);
    putLittleEndian(out, 40, 4); // BITMAPINFOHEADER
    putLittleEndian(out, static_cast<std::uint32_t>(width_), 4);
    putLittleEndian(out, static_cast<std::uint32_t>(height_), 4); // positive: bottom-up
    putLittleEndian(out, 1, 2);                                   // planes
    putLittleEndian(out, 24, 2);                                  // bits per pixel
    putLittleEndian(out, 0, 4);                                   // BI_RGB
    putLittleEndian(out, imageBytes, 4);
    putLittleEndian(out, 3780, 4); // 96 dpi, in pixels per metre
    putLittleEndian(out, 3780, 4);
    putLittleEndian(out, 0, 4); // no palette
    putLittleEndian(out, 0, 4);
    // The bottom row goes first, as the positive height in the header promises; the other order
    // would show the picture upside down.
    for (int row = height_ - 1; row >= 0; --row) {
        for (int col = 0; col < width_; ++col) {
            Rgb p = pixel(col, row);
            // The format stores blue, green, red, the reverse of Rgb.
            out += static_cast<char>(p.b);
            out += static_cast<char>(p.g);
            out += static_cast<char>(p.r);
        }
        out.append(rowBytes - static_cast<std::uint32_t>(width_) * 3, '\0');
    }
    return out;
}

} // namespace kd2
