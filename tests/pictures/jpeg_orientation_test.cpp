// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "pictures/exif_orientation.h"
#include "pictures/picture_file.h"
#include "support/temp_dir.h"
#include "viewer/picture_fixtures.h"
#include "viewer/raster_fixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace kd2::test {
namespace {

// Stored 48 x 32, so that a quarter turn shows in the size.
constexpr int StoredWidth = 48, StoredHeight = 32;

// The picture read both ways the viewer reads one: all at once, and band by band with progress told.
std::array<PictureFile, 2> readBothWays(const std::string& bytes) {
    TempDir dir;
    std::string path = dir.file("photo.jpg");
    writeFile(path, bytes);
    ImageProgress progress = [](const QImage&, QRect) {};
    return {readPictureFile(path, {}, false), readPictureFile(path, progress, true)};
}

std::string photo(const std::string& segment) {
    return withSegment(jpegBytes(quadrants(StoredWidth, StoredHeight)), segment);
}

struct Orientation {
    int value;
    bool bigEndian;
    bool turned; // a quarter turn: width and height swap
    // The colours shown at the top left, top right, bottom left and bottom right corners.
    std::array<QColor, 4> corners;
};

void expectCorners(const QImage& image, const std::array<QColor, 4>& corners) {
    int r = image.width() - 3, b = image.height() - 3;
    const QPoint at[4] = {{2, 2}, {r, 2}, {2, b}, {r, b}};
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(near(image.pixelColor(at[i]), corners[i]))
            << "corner " << i << " is " << image.pixelColor(at[i]).name().toStdString() << ", not "
            << corners[i].name().toStdString();
}

class Orientations : public ::testing::TestWithParam<Orientation> {};

TEST_P(Orientations, TurnThePhotoUpright) {
    const Orientation& o = GetParam();
    for (const PictureFile& file : readBothWays(photo(app1(exifPayload(o.value, o.bigEndian))))) {
        EXPECT_EQ(file.error, "");
        ASSERT_EQ(file.image.size(),
                  o.turned ? QSize(StoredHeight, StoredWidth) : QSize(StoredWidth, StoredHeight));
        expectCorners(file.image, o.corners);
    }
}

const QColor R = TopLeft, G = TopRight, B = BottomLeft, W = BottomRight;

INSTANTIATE_TEST_SUITE_P(
    Viewer, Orientations,
    ::testing::Values(Orientation{1, false, false, {R, G, B, W}}, Orientation{2, false, false, {G, R, W, B}},
                      Orientation{3, false, false, {W, B, G, R}}, Orientation{3, true, false, {W, B, G, R}},
                      Orientation{4, true, false, {B, W, R, G}}, Orientation{5, false, true, {R, B, G, W}},
                      Orientation{6, false, true, {B, R, W, G}}, Orientation{6, true, true, {B, R, W, G}},
                      Orientation{7, true, true, {W, G, B, R}}, Orientation{8, false, true, {G, W, R, B}},
                      Orientation{8, true, true, {G, W, R, B}}),
    [](const auto& info) { return std::to_string(info.param.value) + (info.param.bigEndian ? "MM" : "II"); });

// A payload of orientation 6, little-endian, altered by `spoil`; the TIFF header starts at offset 6.
struct Spoilt {
    const char* label;
    std::function<void(std::string&)> spoil;
};

void setNumber(std::string& s, std::size_t at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        s[at + std::size_t(i)] = char((value >> (8 * i)) & 0xff);
}

class MalformedExif : public ::testing::TestWithParam<Spoilt> {};

// A segment that cannot be trusted leaves the photo as it is stored.
TEST_P(MalformedExif, LeavesThePhotoAsStored) {
    std::string payload = exifPayload(6, false);
    GetParam().spoil(payload);
    for (const PictureFile& file : readBothWays(photo(app1(payload)))) {
        EXPECT_EQ(file.error, "");
        ASSERT_EQ(file.image.size(), QSize(StoredWidth, StoredHeight));
        expectCorners(file.image, {R, G, B, W});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Viewer, MalformedExif,
    ::testing::Values(Spoilt{"NotExif", [](std::string& p) { p[3] = 'g'; }},
                      Spoilt{"Empty", [](std::string& p) { p.clear(); }},
                      Spoilt{"ByteOrderUnknown", [](std::string& p) { p[7] = 'M'; }},
                      Spoilt{"NotTiff", [](std::string& p) { setNumber(p, 8, 43, 2); }},
                      Spoilt{"IfdPastTheEnd", [](std::string& p) { setNumber(p, 10, 0xfffffff0u, 4); }},
                      Spoilt{"EntriesPastTheEnd",
                             [](std::string& p) {
                                 setNumber(p, 14, 0xffff, 2);
                                 setNumber(p, 16, 0x0100, 2); // the only entry no longer the tag
                             }},
                      Spoilt{"CutInTheEntry", [](std::string& p) { p.resize(6 + 8 + 2 + 9); }},
                      Spoilt{"NotAShort", [](std::string& p) { setNumber(p, 18, 4, 2); }},
                      Spoilt{"NoValue", [](std::string& p) { setNumber(p, 20, 0, 4); }},
                      Spoilt{"ZeroOrientation", [](std::string& p) { setNumber(p, 24, 0, 2); }},
                      Spoilt{"NineOrientation", [](std::string& p) { setNumber(p, 24, 9, 2); }}),
    [](const auto& info) { return std::string(info.param.label); });

// Every prefix of a good segment is read without a byte past its end: the value itself, 2 bytes at
// offset 24, is the last thing needed.
TEST(ExifOrientation, AnyCutOfTheSegmentReadsAsStoredUntilItHoldsTheValue) {
    std::string payload = exifPayload(8, true);
    for (std::size_t size = 0; size <= payload.size(); ++size) {
        std::vector<unsigned char> cut(payload.begin(), payload.begin() + std::ptrdiff_t(size));
        EXPECT_EQ(exifOrientation(cut.data(), cut.size()), size >= 26 ? 8 : 1) << size << " bytes";
    }
}

} // namespace
} // namespace kd2::test
