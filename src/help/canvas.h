// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kd2 {

struct Rgb {
    std::uint8_t r, g, b;
};

// A small 24-bit drawing surface for pictures the program makes itself, saved as a Windows bitmap.
class Canvas {
  public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    Rgb pixel(int x, int y) const;

    void fill(int x, int y, int w, int h, Rgb colour);
    // A vertical blend from `top` to `bottom` over the whole surface.
    void verticalGradient(Rgb top, Rgb bottom);
    // Capitals, digits, '.' and ' ' in a 5 x 7 pixel face, each pixel a `scale` x `scale` square.
    void text(int x, int y, std::string_view text, int scale, Rgb colour);
    static int textWidth(std::string_view text, int scale);

    // The surface as an uncompressed 24-bit Windows bitmap file (BI_RGB, rows bottom-up).
    std::string bmp() const;

  private:
    void glyph(int x, int y, char c, int scale, Rgb colour);

    int width_;
    int height_;
    std::vector<Rgb> pixels_;
};

} // namespace kd2
