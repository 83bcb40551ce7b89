// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "help/about_form.h"
#include "help/about_picture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

namespace kd2::test {
namespace {

// Checks the about window's picture byte by byte, then the form that shows it. littleEndian goes
// from the highest byte down, so the bytes 2C 01 read as 0x012C = 300, and its cast to unsigned
// char keeps bytes above 127 from turning negative. The pixel test rests on the layout the header
// test pins down: 54 bytes of headers, then 1500 bytes a row.
std::uint32_t littleEndian(const std::string& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes.at(at + static_cast<std::size_t>(i)));
    return value;
}

TEST(AboutPicture, IsAnUncompressed24BitBitmapOf500By300) {
    const std::string& bmp = aboutPicture();
    ASSERT_GE(bmp.size(), 54u);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    EXPECT_EQ(littleEndian(bmp, 2, 4), bmp.size());
    EXPECT_EQ(littleEndian(bmp, 10, 4), 54u) << "pixels follow the headers: no palette";
    EXPECT_EQ(littleEndian(bmp, 14, 4), 40u);
    EXPECT_EQ(littleEndian(bmp, 18, 4), 500u);
    EXPECT_EQ(littleEndian(bmp, 22, 4), 300u) << "positive: rows bottom-up";
    EXPECT_EQ(littleEndian(bmp, 26, 2), 1u);
    EXPECT_EQ(littleEndian(bmp, 28, 2), 24u);
    EXPECT_EQ(littleEndian(bmp, 30, 4), 0u) << "BI_RGB";
    EXPECT_EQ(bmp.size(), 54u + 500u * 3u * 300u) << "rows of 1500 bytes need no padding";
}

TEST(AboutPicture, IsAPictureNotAnEmptyFrame) {
    const std::string& bmp = aboutPicture();
    // Rows are stored bottom-up: the first stored row is the picture's lowest.
    auto pixel = [&](int x, int y) {
        // Row 299 starts at byte 54, row 0 at 54 + 299 * 1500 = 448554; a pixel is three bytes.
        return bmp.substr(54 + static_cast<std::size_t>((299 - y) * 1500 + x * 3), 3);
    };
    EXPECT_NE(pixel(0, 0), pixel(0, 299)) << "the background shades from top to bottom";
    std::set<std::string> colours;
    // Every third pixel both ways: 100 rows of 167 samples.
    for (int y = 0; y < 300; y += 3)
        for (int x = 0; x < 500; x += 3)
            colours.insert(pixel(x, y));
    EXPECT_GT(colours.size(), 20u);
}

TEST(AboutForm, ShowsItsPictureShrunkAndClosesOnOk) {
    TForm2 form;
    const std::string& shown = form.Image1.bitmap;
    // Compares addresses, not contents: the form has to show the shared picture itself, not a
    // copy.
    EXPECT_EQ(&shown, &aboutPicture());
    EXPECT_EQ(form.Image1.width, 321);
    EXPECT_EQ(form.Image1.height, 177);
    form.Visible = true;
    form.Button1.click();
    EXPECT_FALSE(form.Visible());
}

} // namespace
} // namespace kd2::test
