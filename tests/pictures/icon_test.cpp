// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "pictures/picture_file.h"
#include "support/temp_dir.h"
#include "viewer/raster_fixtures.h"

#include <gtest/gtest.h>

#include <vector>

namespace kd2::test {
namespace {

QImage filled(int side, QColor colour, QImage::Format format = QImage::Format_ARGB32) {
    QImage image(side, side, format);
    image.fill(colour);
    return image;
}

PictureFile readIconFile(const std::vector<QImage>& entries) {
    TempDir dir;
    std::string path = dir.file("icon.ico");
    writeFile(path, iconBytes(entries));
    return readPictureFile(path, {}, false);
}

// The largest entry stands second, so neither the first nor the last is the one shown.
TEST(Icons, ShowTheirLargestEntry) {
    PictureFile file =
        readIconFile({filled(16, Qt::red), quadrants(256, 256).convertToFormat(QImage::Format_ARGB32),
                      filled(32, Qt::green), filled(48, Qt::blue)});
    ASSERT_EQ(file.error, "");
    ASSERT_EQ(file.image.size(), QSize(256, 256));
    EXPECT_EQ(file.image.pixelColor(0, 0), TopLeft);
    EXPECT_EQ(file.image.pixelColor(255, 0), TopRight);
    EXPECT_EQ(file.image.pixelColor(0, 255), BottomLeft);
    EXPECT_EQ(file.image.pixelColor(255, 255), BottomRight);
}

struct Tie {
    const char* label;
    std::vector<QImage> entries;
};

class IconSizeTies : public ::testing::TestWithParam<Tie> {};

// Between two entries of one size, the 32-bit one (green) wins over the 24-bit one (red), in
// either order.
TEST_P(IconSizeTies, GoToTheDeepestColour) {
    PictureFile file = readIconFile(GetParam().entries);
    ASSERT_EQ(file.error, "");
    ASSERT_EQ(file.image.size(), QSize(48, 48));
    EXPECT_EQ(file.image.pixelColor(24, 24), QColor(Qt::green));
}

INSTANTIATE_TEST_SUITE_P(Viewer, IconSizeTies,
                         ::testing::Values(Tie{"DeepFirst",
                                               {filled(16, Qt::blue), filled(48, Qt::green),
                                                filled(48, Qt::red, QImage::Format_RGB888)}},
                                           Tie{"DeepLast",
                                               {filled(48, Qt::red, QImage::Format_RGB888),
                                                filled(48, Qt::green), filled(16, Qt::blue)}}),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace
} // namespace kd2::test
