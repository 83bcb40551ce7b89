// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "pictures/picture_cap.h"
#include "pictures/picture_file.h"
#include "support/temp_dir.h"
#include "viewer/picture_fixtures.h"
#include "viewer/raster_fixtures.h"

#include <gtest/gtest.h>

namespace kd2::test {
namespace {

struct Reduction {
    long long width, height;
    int divisor;
};

class Reductions : public ::testing::TestWithParam<Reduction> {};

// libjpeg rounds a scaled side up, so a side one pixel over a multiple of the cap's needs the next
// divisor.
TEST_P(Reductions, AreTheLeastThatBringThePictureWithinTheCap) {
    const Reduction& r = GetParam();
    EXPECT_EQ(reductionFor(r.width, r.height), r.divisor) << r.width << " x " << r.height;
}

INSTANTIATE_TEST_SUITE_P(Viewer, Reductions,
                         ::testing::Values(Reduction{8192, 8192, 1}, Reduction{8193, 8192, 2},
                                           Reduction{10240, 7680, 2}, Reduction{16384, 16384, 2},
                                           Reduction{16385, 16384, 4}, Reduction{1, 67108865, 2},
                                           Reduction{40000, 30000, 8}, Reduction{65535, 65535, 8},
                                           Reduction{65537, 65536, 0}));

// One file for the suite: 81 million pixels take a moment to encode.
const std::string& overTheCap() {
    static const std::string bytes = jpegOfOneColour(9000, 9000, QColor(40, 160, 90));
    return bytes;
}

class BigJpegs : public ::testing::TestWithParam<bool> {};

// Shown at half its size, with its colour, in the incremental decode as in the fast one; the bands
// reported stay within the picture shown.
TEST_P(BigJpegs, AreDecodedAtAReducedScaleThatFits) {
    TempDir dir;
    std::string path = dir.file("big.jpg");
    writeFile(path, overTheCap());
    int lastRow = 0;
    ImageProgress progress;
    if (GetParam())
        progress = [&](const QImage& image, QRect band) {
            EXPECT_TRUE(image.rect().contains(band));
            lastRow = band.bottom();
        };
    PictureFile file = readPictureFile(path, progress, GetParam());
    EXPECT_EQ(file.error, "");
    ASSERT_EQ(file.image.size(), QSize(4500, 4500));
    EXPECT_TRUE(near(file.image.pixelColor(0, 0), QColor(40, 160, 90)));
    EXPECT_TRUE(near(file.image.pixelColor(4499, 4499), QColor(40, 160, 90)));
    if (GetParam()) {
        EXPECT_EQ(lastRow, 4499);
    }
}

INSTANTIATE_TEST_SUITE_P(Viewer, BigJpegs, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Incremental" : "Fast"; });

} // namespace
} // namespace kd2::test
