// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "pictures/picture_file.h"
#include "support/temp_dir.h"
#include "viewer/metafile_writer.h"
#include "viewer/picture_fixtures.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kd2::test {
namespace {

const QColor White(255, 255, 255), Red(230, 20, 20), Blue(20, 20, 230), Green(20, 150, 20), Black(0, 0, 0);

PictureFile fixture(const std::string& name) {
    return readPictureFile(std::string(KODRAVA_FIXTURES_DIR) + "/" + name, {}, false);
}

// The runs of one colour along a row (or a column) of the picture, as first pixel and length.
struct ColourRun {
    int from, length;
    QColor colour;
};
std::vector<ColourRun> runsAlong(const QImage& image, int at, bool column) {
    std::vector<ColourRun> runs;
    int n = column ? image.height() : image.width();
    for (int i = 0; i < n; ++i) {
        QColor c = column ? image.pixelColor(at, i) : image.pixelColor(i, at);
        if (!runs.empty() && near(runs.back().colour, c, 3))
            ++runs.back().length;
        else
            runs.push_back({i, 1, c});
    }
    return runs;
}

// The lengths of the runs of `colour`, in order.
std::vector<int> widthsOf(const std::vector<ColourRun>& runs, QColor colour) {
    std::vector<int> widths;
    for (const ColourRun& r : runs)
        if (near(r.colour, colour, 3)) widths.push_back(r.length);
    return widths;
}

void expectWidths(const std::vector<int>& found, const std::vector<int>& expected) {
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t i = 0; i < found.size(); ++i)
        EXPECT_NEAR(found[i], expected[i], 2) << "run " << i;
}

class VectorEditor : public ::testing::TestWithParam<const char*> {};

// A rounded rectangle with a square hole, stroked 12 px wide, as a vector editor exports it: the
// hole shows the paper, every edge of the path (the hole's too) has its 12 px stroke, and the
// corners are round.
TEST_P(VectorEditor, ExportOfAThickStrokedPathWithAHole) {
    PictureFile file = fixture(GetParam());
    ASSERT_EQ(file.error, "");
    ASSERT_NEAR(file.image.width(), 200, 1);
    ASSERT_NEAR(file.image.height(), 120, 1);
    const QImage& image = file.image;
    std::vector<ColourRun> middle = runsAlong(image, 60, false);
    expectWidths(widthsOf(middle, Red), {12, 12, 12, 12});
    expectWidths(widthsOf(middle, Blue), {48, 48});
    EXPECT_TRUE(near(image.pixelColor(100, 60), White, 3)) << "the hole is filled";
    expectWidths(widthsOf(runsAlong(image, 100, true), Red), {12, 12, 12, 12});
    // Round corners leave the paper where square ones would be stroked.
    EXPECT_TRUE(near(image.pixelColor(16, 16), White, 3));
    EXPECT_TRUE(near(image.pixelColor(60, 16), Red, 3));
}

INSTANTIATE_TEST_SUITE_P(OtherSoftware, VectorEditor,
                         ::testing::Values("vector-editor.emf", "vector-editor.wmf"),
                         [](const auto& info) { return std::string(info.index ? "Wmf" : "Emf"); });

class OfficeSuite : public ::testing::TestWithParam<const char*> {};

// An office suite's drawing: a rectangle hatched in red lines without a background, the paper
// showing between them, and a blue line 3 mm wide, which it writes as a shape filled without a pen.
TEST_P(OfficeSuite, HatchedDrawingAndAWideLine) {
    PictureFile file = fixture(GetParam());
    ASSERT_EQ(file.error, "");
    std::vector<ColourRun> column = runsAlong(file.image, file.image.width() / 2, true);
    std::vector<int> lines = widthsOf(column, Red), gaps;
    EXPECT_GE(lines.size(), 10u);
    EXPECT_LE(lines.size(), 16u);
    for (int width : lines)
        EXPECT_LE(width, 2);
    for (std::size_t i = 1; i + 1 < column.size(); ++i)
        if (near(column[i - 1].colour, Red, 3) && near(column[i + 1].colour, Red, 3) &&
            near(column[i].colour, White, 3))
            gaps.push_back(column[i].length);
    // Between every two lines the paper, as wide as the hatch's distance less a line.
    EXPECT_EQ(gaps.size() + 1, lines.size()) << "the hatch's gaps are filled";
    for (int gap : gaps)
        EXPECT_GE(gap, 5);
    expectWidths(widthsOf(column, Blue), {11});
}

INSTANTIATE_TEST_SUITE_P(OtherSoftware, OfficeSuite,
                         ::testing::Values("office-suite.emf", "office-suite.wmf"),
                         [](const auto& info) { return std::string(info.index ? "Wmf" : "Emf"); });

// A plotting program's plain pens of 1, 4 and 12 px, each drawn as wide.
TEST(OtherSoftware, PlottingProgramsPensOfEachWidth) {
    PictureFile file = fixture("plotter-pens.emf");
    ASSERT_EQ(file.error, "");
    std::vector<ColourRun> column = runsAlong(file.image, file.image.width() / 2, true);
    expectWidths(widthsOf(column, Blue), {12});
    expectWidths(widthsOf(column, Green), {4});
    expectWidths(widthsOf(column, Red), {1});
}

// A figure converter's rounded box, filled blue and hatched in black: the hatch has gaps that show
// the fill, and the corners are round.
TEST(OtherSoftware, FigureConvertersHatchedRoundedBox) {
    PictureFile file = fixture("figure-converter.emf");
    ASSERT_EQ(file.error, "");
    const QImage& image = file.image;
    QRect inside(20, 20, image.width() - 40, image.height() - 40);
    int black = 0, blue = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            black += near(image.pixelColor(x, y), Black, 3);
            blue += near(image.pixelColor(x, y), QColor(0, 0, 255), 3);
        }
    double area = double(inside.width()) * inside.height();
    EXPECT_GT(black / area, 0.05);
    EXPECT_LT(black / area, 0.5);
    EXPECT_GT(blue / area, 0.4);
    EXPECT_TRUE(near(image.pixelColor(6, 6), White, 3)) << "a square corner";
}

// A header whose description of three characters is not padded to four bytes, as a figure converter
// writes it: valid by the format, the records after it read where the header's size says they are.
TEST(OtherSoftware, AnEnhancedMetafileWhoseHeaderIsNotPaddedIsDrawn) {
    using namespace draw;
    std::string bytes =
        enhancedMetafileOf({100, 50, 1, {NullPen{}, SolidBrush{Blue}, draw::Rectangle{{0, 0, 100, 50}}}});
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes[at + std::size_t(i)] = char((v >> (8 * i)) & 0xff);
    };
    const std::size_t headerSize = 108;
    bytes.insert(headerSize, std::string("f\0g\0\0\0", 6));
    put32(4, headerSize + 6);               // the header's size
    put32(48, std::uint32_t(bytes.size())); // the file's
    put32(60, 3);                           // the description's characters
    put32(64, headerSize);                  // and where they are
    TempDir dir;
    std::string path = dir.file("unpadded.emf");
    writeFile(path, bytes);
    PictureFile file = readPictureFile(path, {}, false);
    ASSERT_EQ(file.error, "");
    EXPECT_TRUE(near(file.image.pixelColor(50, 25), Blue, 3));
}

} // namespace
} // namespace kd2::test
