// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "pictures/picture_file.h"
#include "support/temp_dir.h"
#include "viewer/metafile_writer.h"
#include "viewer/picture_fixtures.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace kd2::test {
namespace {

using namespace draw;

// A colour the records asked for must come out as asked: no blending, no nearest named colour.
constexpr int Exact = 3;

// The pixel at `at` is `colour`.
struct At {
    QPoint at;
    QColor colour;
};
// Between `least` and `most` of the pixels of `area` are `colour`: for hatches and text, whose
// pixels are known by their share rather than one by one.
struct Share {
    QRect area;
    QColor colour;
    double least, most = 1.0;
};
using Check = std::variant<At, Share>;

double shareOf(const QImage& image, QRect area, QColor colour) {
    int hits = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            hits += near(image.pixelColor(x, y), colour, Exact);
    return double(hits) / (area.width() * area.height());
}

void expect(const QImage& image, const Check& check) {
    if (auto* a = std::get_if<At>(&check)) {
        QColor found = image.pixelColor(a->at);
        EXPECT_TRUE(near(found, a->colour, Exact))
            << "at " << a->at.x() << "," << a->at.y() << ": " << found.name().toStdString() << " for "
            << a->colour.name().toStdString();
        return;
    }
    const Share& s = std::get<Share>(check);
    double share = shareOf(image, s.area, s.colour);
    EXPECT_GE(share, s.least) << s.colour.name().toStdString() << " in " << s.area.x() << "," << s.area.y();
    EXPECT_LE(share, s.most) << s.colour.name().toStdString() << " in " << s.area.x() << "," << s.area.y();
}

enum class Format { Wmf, Emf };

struct Case {
    const char* name;
    Drawing drawing;
    std::vector<Check> checks;
};

const QColor White(255, 255, 255), Red(230, 20, 20), Blue(20, 20, 230), Green(20, 150, 20),
    Yellow(240, 230, 20), Black(0, 0, 0), Marker(0, 128, 128);

// A bitmap of 8 x 4 pixels in four blocks of 4 x 2, so the middle of each block keeps its colour
// however the bitmap is stretched.
std::vector<QColor> blocks(QColor topLeft, QColor topRight, QColor bottomLeft, QColor bottomRight) {
    std::vector<QColor> pixels;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            pixels.push_back(y < 2 ? (x < 4 ? topLeft : topRight) : (x < 4 ? bottomLeft : bottomRight));
    return pixels;
}

// The corners of a square, clockwise on the screen from its top-left corner.
std::vector<QPoint> Square(QPoint at, int side) {
    return {at, at + QPoint(side, 0), at + QPoint(side, side), at + QPoint(0, side)};
}

// Every drawing ends with a small square in the corner, so a picture whose other records were not
// drawn still shows that the rest of it was.
Drawing withMarker(Drawing d) {
    int u = d.unitsPerPixel;
    d.records.push_back(NullPen{});
    d.records.push_back(SolidBrush{Marker});
    d.records.push_back(draw::Rectangle{{(d.width - 12) * u, (d.height - 12) * u, 12 * u, 12 * u}});
    return d;
}

const std::vector<Case> Cases = {
    {"SolidBrushes",
     {200,
      100,
      1,
      {NullPen{}, CopyPen{}, SolidBrush{Red}, draw::Rectangle{{10, 10, 80, 80}}, SolidBrush{Blue},
       draw::Rectangle{{110, 10, 70, 80}}}},
     {At{{50, 50}, Red}, At{{12, 12}, Red}, At{{150, 50}, Blue}, At{{100, 50}, White}, At{{5, 5}, White},
      At{{150, 95}, White}}},
    {"HatchedBrush",
     {200, 100, 1, {NullPen{}, HatchBrush{Hatch::Cross, Green}, draw::Rectangle{{20, 20, 160, 60}}}},
     {Share{{24, 24, 150, 52}, Green, 0.1, 0.6}, Share{{24, 24, 150, 52}, White, 0.3}, At{{10, 10}, White},
      At{{100, 90}, White}}},
    // A hatch without a background, as exporters write it: the background colour the hatch's own, the
    // mode transparent, so only the lines are drawn and the paper shows between them.
    {"TransparentHatchOnPaper",
     {200,
      100,
      1,
      {NullPen{}, TransparentBackground{}, BackgroundColour{Black}, HatchBrush{Hatch::DiagonalCross, Black},
       draw::Rectangle{{20, 20, 160, 60}}}},
     {Share{{24, 24, 150, 52}, Black, 0.1, 0.6}, Share{{24, 24, 150, 52}, White, 0.3}, At{{10, 10}, White}}},
    // Between the lines of a transparent hatch lies what was drawn before it; an opaque one fills
    // them with the background colour.
    {"TransparentHatchOverAColour",
     {200,
      100,
      1,
      {NullPen{}, SolidBrush{Red}, draw::Rectangle{{0, 0, 200, 100}}, TransparentBackground{},
       HatchBrush{Hatch::Cross, Blue}, draw::Rectangle{{20, 20, 160, 60}}}},
     {Share{{24, 24, 150, 52}, Blue, 0.1, 0.6}, Share{{24, 24, 150, 52}, Red, 0.3},
      Share{{24, 24, 150, 52}, White, 0, 0}, At{{10, 10}, Red}}},
    {"OpaqueHatchOverAColour",
     {200,
      100,
      1,
      {NullPen{}, SolidBrush{Red}, draw::Rectangle{{0, 0, 200, 100}}, BackgroundColour{Yellow},
       HatchBrush{Hatch::Cross, Blue}, draw::Rectangle{{20, 20, 160, 60}}}},
     {Share{{24, 24, 150, 52}, Blue, 0.1, 0.6}, Share{{24, 24, 150, 52}, Yellow, 0.3},
      Share{{24, 24, 150, 52}, Red, 0, 0}, At{{10, 10}, Red}}},
    {"ThinPenPolyline",
     {200, 100, 1, {Pen{1, Red}, NullBrush{}, Polyline{{{10, 50}, {100, 50}, {100, 10}}}}},
     {Share{{50, 48, 1, 5}, Red, 0.2, 0.4}, Share{{98, 30, 5, 1}, Red, 0.2, 0.4}, At{{50, 44}, White},
      At{{50, 56}, White}, At{{150, 50}, White}}},
    {"WidePenPolyline",
     {200, 100, 1, {Pen{5, Blue}, NullBrush{}, Polyline{{{10, 30}, {190, 30}, {190, 80}}}}},
     {At{{50, 29}, Blue}, At{{50, 30}, Blue}, At{{50, 31}, Blue}, Share{{50, 25, 1, 11}, Blue, 0.4, 0.6},
      At{{50, 24}, White}, At{{50, 36}, White}, At{{189, 60}, Blue}, At{{100, 60}, White}}},
    // Pens of 1, 4 and 12 pixels, as a plotting program writes them: each as wide as it says.
    {"PensOfEachWidth",
     {200,
      100,
      1,
      {NullBrush{}, Pen{1, Red}, Polyline{{{10, 20}, {190, 20}}}, Pen{4, Green},
       Polyline{{{10, 45}, {190, 45}}}, Pen{12, Blue}, Polyline{{{10, 75}, {190, 75}}}}},
     {Share{{100, 15, 1, 11}, Red, 1 / 11.0, 3 / 11.0}, Share{{100, 38, 1, 15}, Green, 2 / 15.0, 6 / 15.0},
      Share{{100, 60, 1, 31}, Blue, 10 / 31.0, 14 / 31.0}, At{{100, 30}, White}, At{{100, 60}, White}}},
    // A dashed pen and a dotted one: along each line its colour and the paper alternate.
    {"DashedPens",
     {200,
      100,
      1,
      {NullBrush{}, Pen{1, Red, PenStyle::Dash}, Polyline{{{10, 30}, {190, 30}}}, Pen{1, Blue, PenStyle::Dot},
       Polyline{{{10, 70}, {190, 70}}}}},
     {Share{{10, 30, 170, 1}, Red, 0.5, 0.9}, Share{{10, 30, 170, 1}, White, 0.1, 0.5},
      Share{{10, 70, 170, 1}, Blue, 0.3, 0.7}, Share{{10, 70, 170, 1}, White, 0.3, 0.7},
      Share{{10, 40, 180, 20}, Red, 0, 0}}},
    // A brush of a bitmap, two columns of red and two of yellow, repeated: the stripes show in both
    // colours and nothing of the brush falls outside the rectangle.
    {
        "PatternBrush",
        {200,
         100,
         1,
         {NullPen{},
          PatternBrush{4,
                       4,
                       {Red, Red, Yellow, Yellow, Red, Red, Yellow, Yellow, Red, Red, Yellow, Yellow, Red,
                        Red, Yellow, Yellow}},
          draw::Rectangle{{20, 20, 160, 60}}}},
        {Share{{24, 24, 150, 52}, Red, 0.4, 0.6}, Share{{24, 24, 150, 52}, Yellow, 0.4, 0.6},
         At{{10, 10}, White}, At{{100, 90}, White}}},
    // A square with a square hole, as a vector editor writes any path with a hole: by the alternate
    // rule the inner square, which runs the same way round, shows the paper; by the winding rule it
    // is filled.
    {"PolyPolygonWithAHole",
     {200, 100, 1, {NullPen{}, SolidBrush{Blue}, PolyPolygon{{Square({20, 10}, 80), Square({45, 35}, 30)}}}},
     {At{{30, 50}, Blue}, At{{60, 20}, Blue}, At{{60, 50}, White}, At{{150, 50}, White}}},
    {"PolyPolygonByTheWindingRule",
     {200,
      100,
      1,
      {FillMode{true}, NullPen{}, SolidBrush{Blue},
       PolyPolygon{{Square({20, 10}, 80), Square({45, 35}, 30)}}}},
     {At{{30, 50}, Blue}, At{{60, 50}, Blue}, At{{150, 50}, White}}},
    {"Ellipse",
     {200, 100, 1, {NullPen{}, SolidBrush{Yellow}, Ellipse{{20, 10, 160, 80}}}},
     {At{{100, 50}, Yellow}, At{{100, 14}, Yellow}, At{{24, 50}, Yellow}, At{{176, 50}, Yellow},
      At{{22, 12}, White}, At{{176, 86}, White}, At{{100, 94}, White}}},
    // The top right quarter, from three o'clock counterclockwise to twelve.
    {"Pie",
     {200,
      100,
      1,
      {NullPen{}, SolidBrush{Blue}, EllipsePart{Curve::Pie, {20, 10, 160, 80}, {180, 50}, {100, 10}}}},
     {At{{130, 35}, Blue}, At{{175, 48}, Blue}, At{{102, 14}, Blue}, At{{70, 35}, White},
      At{{130, 65}, White}, At{{70, 65}, White}, At{{185, 30}, White}}},
    // The same quarter cut off by the line between its ends: what lies inside that line is not filled.
    {"Chord",
     {200,
      100,
      1,
      {NullPen{}, SolidBrush{Blue}, EllipsePart{Curve::Chord, {20, 10, 160, 80}, {180, 50}, {100, 10}}}},
     {At{{150, 25}, Blue}, At{{165, 35}, Blue}, At{{130, 35}, White}, At{{100, 45}, White},
      At{{70, 35}, White}, At{{130, 65}, White}}},
    // The curve of that quarter alone, and nothing of the other three.
    {"Arc",
     {200,
      100,
      1,
      {Pen{3, Red}, NullBrush{}, EllipsePart{Curve::Arc, {20, 10, 160, 80}, {180, 50}, {100, 10}}}},
     {Share{{154, 19, 6, 6}, Red, 0.1}, Share{{40, 19, 6, 6}, Red, 0, 0}, Share{{40, 75, 6, 6}, Red, 0, 0},
      Share{{154, 75, 6, 6}, Red, 0, 0}, Share{{60, 40, 80, 20}, Red, 0, 0}}},
    {"RoundRectangle",
     {200, 100, 1, {NullPen{}, SolidBrush{Green}, RoundRectangle{{20, 10, 160, 80}, {60, 40}}}},
     {At{{100, 50}, Green}, At{{24, 50}, Green}, At{{100, 12}, Green}, At{{35, 20}, Green},
      At{{165, 80}, Green}, At{{22, 12}, White}, At{{176, 86}, White}, At{{178, 12}, White}}},
    {"TextInAColour",
     {200, 100, 1, {TransparentBackground{}, Text{{20, 20}, "HHHH", Red, 40}}},
     {Share{{20, 20, 120, 40}, Red, 0.08, 0.7}, Share{{0, 0, 200, 18}, Red, 0, 0},
      Share{{0, 64, 180, 36}, Red, 0, 0}, At{{5, 50}, White}}},
    {"EmbeddedBitmap",
     {200, 100, 1, {Bitmap{{40, 20, 120, 60}, 8, 4, blocks(Red, Green, Blue, Yellow)}}},
     {At{{70, 35}, Red}, At{{130, 35}, Green}, At{{70, 65}, Blue}, At{{130, 65}, Yellow}, At{{20, 10}, White},
      At{{180, 50}, White}}},
    {"AnisotropicMapping",
     {200,
      100,
      10,
      {NullPen{}, SolidBrush{Red}, draw::Rectangle{{0, 0, 1000, 500}}, SolidBrush{Blue},
       draw::Rectangle{{1000, 500, 800, 500}}}},
     {At{{50, 25}, Red}, At{{97, 47}, Red}, At{{150, 75}, Blue}, At{{103, 53}, Blue}, At{{150, 25}, White},
      At{{50, 75}, White}}},
};

// Text is drawn through Qt's fonts, which need an application object.
class WithGuiApplication : public ::testing::Environment {
  public:
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }
    void TearDown() override { app_.reset(); }

  private:
    int argc_ = 1;
    char name_[5] = "test";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QGuiApplication> app_;
};
const auto* const guiApplication = ::testing::AddGlobalTestEnvironment(new WithGuiApplication);

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class MetafileFidelity : public ::testing::TestWithParam<std::tuple<Case, Format>> {};

TEST_P(MetafileFidelity, DrawsWhatItsRecordsSay) {
    auto [c, format] = GetParam();
    Drawing drawing = withMarker(c.drawing);
    TempDir dir;
    bool wmf = format == Format::Wmf;
    std::string path = dir.file(wmf ? "drawing.wmf" : "drawing.emf");
    writeFile(path, wmf ? windowsMetafileOf(drawing) : enhancedMetafileOf(drawing));
    PictureFile file = readPictureFile(path, {}, false);
    ASSERT_EQ(file.error, "");
    ASSERT_EQ(file.image.size(), QSize(drawing.width, drawing.height));
    expect(file.image, At{{drawing.width - 6, drawing.height - 6}, Marker});
    for (const Check& check : c.checks)
        expect(file.image, check);
}

INSTANTIATE_TEST_SUITE_P(Viewer, MetafileFidelity,
                         ::testing::Combine(::testing::ValuesIn(Cases),
                                            ::testing::Values(Format::Wmf, Format::Emf)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Format::Wmf ? "Wmf" : "Emf");
                         });

// Four solid rectangles side by side without a pen, as a vector editor exports them: each shows its
// brush's own colour over its whole area.
TEST(MetafileFidelity, FourSolidRectanglesShowTheirBrushColours) {
    const QColor brushes[] = {{20, 200, 20}, {20, 20, 230}, {240, 230, 20}, {230, 20, 20}};
    Drawing drawing{300, 200, 1, {CopyPen{}, NullPen{}}};
    for (int i = 0; i < 4; ++i) {
        drawing.records.push_back(SolidBrush{brushes[i]});
        drawing.records.push_back(draw::Rectangle{{(i % 2) * 150, (i / 2) * 100, 150, 100}});
    }
    for (bool wmf : {true, false}) {
        SCOPED_TRACE(wmf ? "wmf" : "emf");
        TempDir dir;
        std::string path = dir.file(wmf ? "four.wmf" : "four.emf");
        writeFile(path, wmf ? windowsMetafileOf(drawing) : enhancedMetafileOf(drawing));
        PictureFile file = readPictureFile(path, {}, false);
        ASSERT_EQ(file.error, "");
        ASSERT_EQ(file.image.size(), QSize(300, 200));
        for (int i = 0; i < 4; ++i) {
            QRect area((i % 2) * 150 + 2, (i / 2) * 100 + 2, 146, 96);
            EXPECT_EQ(shareOf(file.image, area, brushes[i]), 1.0) << "rectangle " << i;
        }
    }
}

// A dual file, as office suites write them: EMF+ records in a comment after the header, beside the
// EMF records that draw the same. The EMF records are drawn, and the comment changes nothing.
TEST(MetafileFidelity, ADualFileIsDrawnFromItsEmfRecords) {
    Drawing drawing{200, 100, 1, {NullPen{}, SolidBrush{Red}, draw::Rectangle{{10, 10, 80, 80}}}};
    std::string bytes = enhancedMetafileOf(drawing);
    auto word = [](std::uint32_t v) {
        return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    };
    // EMF+'s header record: its type and flags, its size and its data's, the version, the flags
    // (drawn for a screen) and the resolution.
    std::string plus = word(0x2B464D45) + word(0x0001'4001) + word(28) + word(16) + word(0xDBC01002) +
                       word(1) + word(96) + word(96);
    std::string comment =
        word(70) + word(std::uint32_t(12 + plus.size())) + word(std::uint32_t(plus.size())) + plus;
    const std::size_t headerSize = 108;
    bytes.insert(headerSize, comment);
    auto put32 = [&](std::size_t at, std::uint32_t v) { bytes.replace(at, 4, word(v)); };
    put32(48, std::uint32_t(bytes.size()));
    put32(52, std::uint32_t(bytes[52]) + 1);
    TempDir dir;
    std::string path = dir.file("dual.emf");
    writeFile(path, bytes);
    PictureFile file = readPictureFile(path, {}, false);
    ASSERT_EQ(file.error, "");
    expect(file.image, At{{50, 50}, Red});
    expect(file.image, At{{150, 50}, White});
}

} // namespace
} // namespace kd2::test
