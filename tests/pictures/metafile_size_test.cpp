// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "pictures/picture_file.h"
#include "support/temp_dir.h"
#include "viewer/metafile_writer.h"
#include "viewer/picture_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace kd2::test {
namespace {

using namespace draw;

const QColor White(255, 255, 255), Red(230, 20, 20), Blue(20, 20, 230);

// Where two rectangles lie in a picture, as parts of its width and height: a red one on the left and
// a blue one in the bottom right quarter, both clear of the edges, so the top right and the margins
// are the white of the paper.
QRectF redPart() {
    return {0.1, 0.1, 0.35, 0.8};
}
QRectF bluePart() {
    return {0.55, 0.55, 0.35, 0.35};
}

// The two rectangles over `area`, in the logical units of a drawing of `unitsPerPixel` units a pixel.
std::vector<Record> twoRectangles(QRectF area, int unitsPerPixel) {
    auto part = [&](QRectF p) {
        QPointF from = area.topLeft() + QPointF(p.x() * area.width(), p.y() * area.height());
        QPointF to = from + QPointF(p.width() * area.width(), p.height() * area.height());
        QPoint a = (from * unitsPerPixel).toPoint(), b = (to * unitsPerPixel).toPoint();
        return draw::Rectangle{{a, QSize(b.x() - a.x(), b.y() - a.y())}};
    };
    return {NullPen{}, SolidBrush{Red}, part(redPart()), SolidBrush{Blue}, part(bluePart())};
}

// What the picture shows, as parts of its size: inside each rectangle near its middle and near its
// edges, and white beside them.
void expectTwoRectangles(const QImage& image) {
    struct Point {
        double x, y;
        QColor colour;
    };
    const Point points[] = {{0.27, 0.5, Red},   {0.12, 0.12, Red},   {0.43, 0.88, Red},   {0.72, 0.72, Blue},
                            {0.88, 0.88, Blue}, {0.72, 0.27, White}, {0.05, 0.05, White}, {0.08, 0.5, White},
                            {0.5, 0.5, White},  {0.95, 0.95, White}, {0.72, 0.52, White}};
    for (const Point& p : points) {
        QPoint at(int(p.x * image.width()), int(p.y * image.height()));
        QColor found = image.pixelColor(at);
        EXPECT_TRUE(near(found, p.colour, 3))
            << "at " << at.x() << "," << at.y() << ": " << found.name().toStdString() << " for "
            << p.colour.name().toStdString();
    }
}

PictureFile readBack(const std::string& name, const std::string& bytes) {
    TempDir dir;
    std::string path = dir.file(name);
    writeFile(path, bytes);
    return readPictureFile(path, {}, false);
}

// A program that writes enhanced metafiles: the device it draws for, and the frame of one picture.
struct Exporter {
    const char* name;
    QSize devicePixels, deviceMillimetres;
    QRect frame; // 0.01 mm
    // Logical units a device pixel, by an anisotropic mapping when more than 1.
    int unitsPerPixel;
    // Whether the header gives the bounds of what is drawn; some writers leave them empty.
    bool bounded = true;
};

// The two rectangles drawn within the exporter's frame, the bounds around them.
Drawing drawnBy(const Exporter& e) {
    double perX = e.devicePixels.width() / (e.deviceMillimetres.width() * 100.0);
    double perY = e.devicePixels.height() / (e.deviceMillimetres.height() * 100.0);
    QRectF frame(e.frame.x() * perX, e.frame.y() * perY, e.frame.width() * perX, e.frame.height() * perY);
    QRectF drawn(frame.x() + 0.1 * frame.width(), frame.y() + 0.1 * frame.height(), 0.8 * frame.width(),
                 0.8 * frame.height());
    Drawing d{int(std::ceil(frame.right())), int(std::ceil(frame.bottom())), e.unitsPerPixel,
              twoRectangles(frame, e.unitsPerPixel)};
    d.device = ReferenceDevice{e.devicePixels, e.deviceMillimetres, e.frame,
                               e.bounded ? drawn.toAlignedRect() : QRect(0, 0, -1, -1)};
    return d;
}

// The frame's size at 96 pixels an inch.
QSizeF shownSize(QRect frame) {
    return {frame.width() / 2540.0 * 96, frame.height() / 2540.0 * 96};
}

void PrintTo(const Exporter& e, std::ostream* out) {
    *out << e.name;
}

class EnhancedMetafileSize : public ::testing::TestWithParam<Exporter> {};

TEST_P(EnhancedMetafileSize, IsItsFrameOnTheScreen) {
    const Exporter& e = GetParam();
    PictureFile file = readBack("exported.emf", enhancedMetafileOf(drawnBy(e)));
    ASSERT_EQ(file.error, "");
    QSizeF expected = shownSize(e.frame);
    EXPECT_NEAR(file.image.width(), expected.width(), 1);
    EXPECT_NEAR(file.image.height(), expected.height(), 1);
    expectTwoRectangles(file.image);
}

INSTANTIATE_TEST_SUITE_P(
    Viewer, EnhancedMetafileSize,
    ::testing::Values(
        // A vector editor's: an A4 page at 1200 dpi, a picture of 10.1 cm square, then a whole page.
        Exporter{"SquareOnAPrinterPage", {9920, 14030}, {210, 297}, {0, 0, 10100, 10100}, 1},
        Exporter{"WholePrinterPage", {9920, 14030}, {210, 297}, {0, 0, 21000, 29700}, 1},
        // A PostScript converter's: a screen of 1024 x 768 pixels on 320 x 240 mm, the picture where
        // its bounding box lay on the page, its coordinates finer than the device's pixels.
        Exporter{"OffsetOnAScreen", {1024, 768}, {320, 240}, {1905, 3810, 15240, 10160}, 16},
        Exporter{"WithoutBounds", {1024, 768}, {320, 240}, {1905, 3810, 15240, 10160}, 16, false},
        // A figure converter's: a letter page at 1200 dpi in whole millimetres, so its pixels are not
        // square, and a landscape picture.
        Exporter{"LandscapeOnALetterPage", {10200, 13200}, {216, 279}, {0, 0, 12700, 7620}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// A screen gives its size in whole millimetres, a fraction of a per cent off its resolution (1080
// pixels on 286 mm is 95.9 dpi); a drawing made on it comes out pixel for pixel as on a screen of
// exactly 96 dpi, not scaled by that fraction, which would move every edge off its pixels.
TEST(EnhancedMetafileSize, AScreensDrawingIsDrawnPixelForPixel) {
    QRect frame(0, 0, 400 * 2540 / 96, 300 * 2540 / 96), bounds(10, 10, 380, 280);
    QImage images[2];
    int i = 0;
    for (ReferenceDevice screen : {ReferenceDevice{{960, 960}, {254, 254}, frame, bounds},
                                   ReferenceDevice{{1920, 1080}, {508, 286}, frame, bounds}}) {
        Drawing d{400, 300, 1, {NullPen{}, SolidBrush{Red}, draw::Rectangle{bounds}}, screen};
        PictureFile file = readBack("screen.emf", enhancedMetafileOf(d));
        ASSERT_EQ(file.error, "");
        ASSERT_EQ(file.image.size(), QSize(400, 300));
        images[i++] = file.image;
    }
    EXPECT_TRUE(images[0] == images[1]);
    EXPECT_EQ(images[0].pixelColor(200, 150), Red);
}

// A Windows metafile without a placeable header is as large as the first window its records set,
// at 1440 units an inch: a window of 1440 x 720 units is a picture of 96 x 48 pixels, the records
// drawn over it.
TEST(MetafileSize, AWindowsMetafileWithoutAPlaceableHeaderIsItsWindow) {
    Drawing d{1440, 720, 1, {NullPen{}, SolidBrush{Red}, draw::Rectangle{{0, 0, 720, 720}}}};
    std::string bytes = windowsMetafileOf(d).substr(22); // without the placeable header
    PictureFile file = readBack("plain.wmf", bytes);
    ASSERT_EQ(file.error, "");
    ASSERT_EQ(file.image.size(), QSize(96, 48));
    EXPECT_TRUE(near(file.image.pixelColor(24, 24), Red, 3));
    EXPECT_TRUE(near(file.image.pixelColor(72, 24), White, 3));
}

// A metafile larger than the largest picture is drawn as large as fits, in its own proportions.
struct Oversized {
    const char* name;
    const char* file;
    std::function<std::string()> bytes;
    QSize natural;
};

void PrintTo(const Oversized& o, std::ostream* out) {
    *out << o.name;
}

// 4 m by 2 m, as a vector editor writes it at 1200 dpi.
const Exporter LargeExport{"", {9920, 14030}, {210, 297}, {0, 0, 400000, 200000}, 1};

// The two rectangles over a drawing of `natural` pixels at a unit a pixel: as a placeable Windows
// metafile of 96 units an inch, or as an enhanced one on a 96-dpi screen.
Drawing onTheScreen(QSize natural) {
    return {natural.width(), natural.height(), 1, twoRectangles(QRectF(QPointF(0, 0), natural), 1)};
}

class MetafileSize : public ::testing::TestWithParam<Oversized> {};

TEST_P(MetafileSize, LargerThanTheCapIsScaledDownToFit) {
    const Oversized& o = GetParam();
    ASSERT_GT(1LL * o.natural.width() * o.natural.height(), MaxPicturePixels);
    PictureFile file = readBack(o.file, o.bytes());
    ASSERT_EQ(file.error, "");
    long long pixels = 1LL * file.image.width() * file.image.height();
    EXPECT_LE(pixels, MaxPicturePixels);
    EXPECT_GT(pixels, MaxPicturePixels * 99 / 100);
    EXPECT_NEAR(double(file.image.width()) / file.image.height(),
                double(o.natural.width()) / o.natural.height(), 0.001);
    expectTwoRectangles(file.image);
}

INSTANTIATE_TEST_SUITE_P(
    Viewer, MetafileSize,
    ::testing::Values(Oversized{"PrinterPageEmf", "drawing.emf",
                                [] { return enhancedMetafileOf(drawnBy(LargeExport)); },
                                shownSize(LargeExport.frame).toSize()},
                      Oversized{"ScreenEmf",
                                "drawing.emf",
                                [] {
                                    return enhancedMetafileOf(onTheScreen({60000, 60000}));
                                },
                                {60000, 60000}},
                      Oversized{"PlaceableWmf",
                                "drawing.wmf",
                                [] {
                                    return windowsMetafileOf(onTheScreen({30000, 15000}));
                                },
                                {30000, 15000}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kd2::test
