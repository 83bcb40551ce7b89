// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "pictures/picture_file.h"
#include "support/temp_dir.h"
#include "viewer/picture_fixtures.h"
#include "viewer/raster_fixtures.h"

#include <gtest/gtest.h>

namespace kd2::test {
namespace {

PictureFile readBitmap(const std::string& bytes) {
    TempDir dir;
    std::string path = dir.file("picture.bmp");
    writeFile(path, bytes);
    return readPictureFile(path, {}, false);
}

// Each corner of a quadrant picture, where the decoded one must show it.
void expectUpright(const QImage& image) {
    int w = image.width(), h = image.height();
    EXPECT_EQ(image.pixelColor(0, 0), TopLeft);
    EXPECT_EQ(image.pixelColor(w - 1, 0), TopRight);
    EXPECT_EQ(image.pixelColor(0, h - 1), BottomLeft);
    EXPECT_EQ(image.pixelColor(w - 1, h - 1), BottomRight);
}

class BitmapRows : public ::testing::TestWithParam<bool> {};

// Written bottom row first (positive height) or top row first (negative height), the picture is the same.
TEST_P(BitmapRows, DecodeUprightWhicheverRowComesFirst) {
    PictureFile file = readBitmap(bitmapBytes(quadrants(30, 20), GetParam()));
    ASSERT_EQ(file.error, "");
    ASSERT_EQ(file.image.size(), QSize(30, 20));
    expectUpright(file.image);
}

INSTANTIATE_TEST_SUITE_P(Viewer, BitmapRows, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "TopDown" : "BottomUp"; });

struct Oversized {
    const char* label;
    int width, height;
};

class OversizedBitmaps : public ::testing::TestWithParam<Oversized> {};

// Nothing is allocated for them; the message says why they are not shown, and how large they are.
TEST_P(OversizedBitmaps, AreRefusedAsTooLargeWithTheirSize) {
    const Oversized& o = GetParam();
    PictureFile file = readBitmap(bitmapDeclaring(o.width, o.height));
    EXPECT_TRUE(file.image.isNull());
    EXPECT_EQ(file.error, "Bitmap image is not valid (obrázok je príliš veľký: " + std::to_string(o.width) +
                              " × " + std::to_string(std::abs(o.height)) + " bodov)");
}

INSTANTIATE_TEST_SUITE_P(Viewer, OversizedBitmaps,
                         ::testing::Values(Oversized{"Wide", 20000, 20000}, Oversized{"TopDown", 9000, -9000},
                                           Oversized{"JustOver", 8193, 8192}),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace
} // namespace kd2::test
