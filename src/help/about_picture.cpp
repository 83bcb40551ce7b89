// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "help/about_picture.h"

#include "help/canvas.h"

#include <string_view>

namespace kd2 {
namespace {

// Paints the about picture in code: draw lays a gradient on a Canvas, puts two centred lines and a
// row of cards over it, and returns the bitmap file's bytes. aboutPicture runs this once and keeps
// the result.
constexpr Rgb Night{16, 32, 84};
constexpr Rgb Sea{24, 118, 138};
constexpr Rgb Gold{250, 206, 72};
constexpr Rgb Shadow{8, 16, 40};
constexpr Rgb Paper{246, 242, 228};
constexpr Rgb Ink{40, 52, 96};
constexpr Rgb Leaf{132, 232, 128};

void centredText(Canvas& c, int y, std::string_view text, int scale, Rgb colour, int shadow) {
    int x = (c.width() - Canvas::textWidth(text, scale)) / 2;
    // Drawn first, so that the letters cover the shadow where they overlap; an offset of 0 leaves
    // it out.
    if (shadow) c.text(x + shadow, y + shadow, text, scale, Shadow);
    c.text(x, y, text, scale, colour);
}

// A row of numbered cards: files lined up under one name, which is what the tool makes of them.
void cards(Canvas& c, int y) {
    constexpr int count = 5, w = 70, h = 56, gap = 16;
    // Five cards and four gaps take 5 * 70 + 4 * 16 = 414 pixels, so on a canvas 500 wide the row
    // starts at x = 43.
    int x = (c.width() - (count * w + (count - 1) * gap)) / 2;
    const std::string_view numbers[count] = {"01", "02", "03", "04", "05"};
    for (int i = 0; i < count; ++i, x += w + gap) {
        c.fill(x + 4, y + 4, w, h, Shadow);
        c.fill(x, y, w, h, Paper);
        c.fill(x, y, w, 8, Gold);
        int scale = 3;
        c.text(x + (w - Canvas::textWidth(numbers[i], scale)) / 2, y + 20, numbers[i], scale, Ink);
    }
}

std::string draw() {
    Canvas c(AboutPictureWidth, AboutPictureHeight);
    c.verticalGradient(Night, Sea);
    centredText(c, 34, "KODRAVA 2", 8, Gold, 4);
    cards(c, 132);
    centredText(c, 230, "FREEWARE", 5, Leaf, 3);
    return c.bmp();
}

} // namespace

const std::string& aboutPicture() {
    // Drawn on the first call; later calls return the same string, so references to it stay valid
    // while the program runs.
    static const std::string picture = draw();
    return picture;
}

} // namespace kd2
