// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "pictures/picture_file.h"
#include "support/temp_dir.h"
#include "viewer/metafile_writer.h"
#include "viewer/picture_fixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace kd2::test {
namespace {

using namespace draw;

const QColor White(255, 255, 255), Red(230, 20, 20), Blue(20, 20, 230), Marker(0, 128, 128);

double shareOf(const QImage& image, QRect area, QColor colour) {
    int hits = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            hits += near(image.pixelColor(x, y), colour, 3);
    return double(hits) / (area.width() * area.height());
}

// A hatch over a square far larger than the picture, a dashed line across its middle and the
// outline of an ellipse that passes far outside it. Drawing these as they stand would cost time by
// their size; cut to the picture they cost what it holds. The picture is drawn within the child's
// time limit, or it would be refused.
std::vector<Record> farReaching(int far, int middle) {
    return {NullPen{},
            HatchBrush{Hatch::Cross, Blue},
            PolyPolygon{{{{-far, -far}, {far, -far}, {far, far}, {-far, far}}}},
            Pen{0, Red, PenStyle::Dash}, // a pixel wide at any scale
            NullBrush{},
            Polyline{{{-far, middle}, {far, middle}}},
            Ellipse{{-far / 2, -far / 2, far, far}}};
}

void expectDrawnAndCut(const PictureFile& file, QSize size) {
    ASSERT_EQ(file.error, "");
    ASSERT_EQ(file.image.size(), size);
    const QImage& image = file.image;
    QRect above(0, 0, size.width(), size.height() / 2 - 4);
    EXPECT_GE(shareOf(image, above, Blue), 0.1);
    EXPECT_LE(shareOf(image, above, Blue), 0.6);
    EXPECT_GE(shareOf(image, above, White), 0.3);
    double dashes = shareOf(image, QRect(0, size.height() / 2, size.width(), 1), Red);
    EXPECT_GE(dashes, 0.3);
    EXPECT_LE(dashes, 0.9);
}

PictureFile readBack(const std::string& name, const std::string& bytes) {
    TempDir dir;
    std::string path = dir.file(name);
    writeFile(path, bytes);
    return readPictureFile(path, {}, false);
}

TEST(MetafileBounds, AnEnhancedMetafileOfHugeCoordinatesIsDrawnCutToThePicture) {
    expectDrawnAndCut(readBack("far.emf", enhancedMetafileOf({200, 200, 1, farReaching(2000000000, 100)})),
                      {200, 200});
}

// As the short hatched file of huge coordinates that once took 20 s: two units make the picture's
// side (an inch of one unit, at 96 pixels), so the records' 16-bit coordinates reach millions of
// pixels beyond it.
TEST(MetafileBounds, AWindowsMetafileOfHugeCoordinatesIsDrawnCutToThePicture) {
    Drawing far{2, 2, 1, farReaching(30000, 1)};
    far.unitsPerInch = 1;
    expectDrawnAndCut(readBack("far.wmf", windowsMetafileOf(far)), {192, 192});
}

} // namespace
} // namespace kd2::test
