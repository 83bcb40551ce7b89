// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "pictures/picture_file.h"
#include "support/temp_dir.h"
#include "viewer/picture_fixtures.h"

#include <QBuffer>
#include <cstdio>
#include <jpeglib.h>

#include <jerror.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace kd2::test {
namespace {

// Writes generated picture bytes to a temporary file and checks what readPictureFile makes of
// them. Two parameter tables drive most cases: readable pictures are compared by size and sampled
// pixels, damaged or mislabelled ones by their exact error text. Bad content is reported in the
// result's error field, while an unknown extension is thrown as PictureError. An error does not
// rule out an image: a JPEG cut short gives both.
std::string savedByQt(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes.toStdString();
}

// `name` is both the file's extension and the start of the test's name; its varying case ("jpg",
// "JPEG", "Jpg") checks that the reader accepts either.
struct Format {
    const char* name;
    // A function rather than ready bytes, so the picture is built inside the test that reads it
    // and not while the table is registered.
    std::function<std::string()> bytes;
    int width, height;
    // Where to look and what colour to find there.
    std::vector<std::pair<QPoint, QColor>> samples;
};

// The second point needs a picture more than 150 wide and 90 high, so the 32 × 32 icon brings its
// own points.
const std::vector<std::pair<QPoint, QColor>> RedLeftBlueRight = {{{5, 5}, Qt::red}, {{150, 90}, Qt::blue}};

class Formats : public ::testing::TestWithParam<Format> {};

TEST_P(Formats, LoadAtTheirOwnSizeWithTheirPixels) {
    const Format& f = GetParam();
    TempDir dir;
    std::string path = dir.file(std::string("picture.") + f.name);
    writeFile(path, f.bytes());
    PictureFile file = readPictureFile(path, {}, false);
    ASSERT_EQ(file.error, "");
    // Asserted before the loop, since a picture of the wrong size might have no pixel at a sampled
    // point.
    ASSERT_EQ(file.image.size(), QSize(f.width, f.height));
    for (auto [at, colour] : f.samples)
        EXPECT_TRUE(near(file.image.pixelColor(at), colour))
            << at.x() << "," << at.y() << " is " << file.image.pixelColor(at).name().toStdString();
}

// The grey row expects the JPEG luma of the two colours: 0.299 × 255 ≈ 76 for red and 0.114 × 255
// ≈ 29 for blue. The index in the test name (jpg0, JPEG1) keeps names distinct even if a row
// repeats an extension.
INSTANTIATE_TEST_SUITE_P(
    Viewer, Formats,
    ::testing::Values(
        Format{"jpg", [] { return jpegBytes(twoColourPicture(160, 100)); }, 160, 100, RedLeftBlueRight},
        Format{"JPEG", [] { return jpegBytes(twoColourPicture(160, 100), {.progressive = true}); }, 160, 100,
               RedLeftBlueRight},
        Format{"Jpg",
               [] { return jpegBytes(twoColourPicture(160, 100), {.grey = true}); },
               160,
               100,
               {{{5, 5}, QColor(76, 76, 76)}, {{150, 90}, QColor(29, 29, 29)}}},
        Format{"jpeg", [] { return jpegBytes(twoColourPicture(160, 100), {.cmyk = true}); }, 160, 100,
               RedLeftBlueRight},
        Format{"bmp", [] { return savedByQt(twoColourPicture(160, 100), "BMP"); }, 160, 100,
               RedLeftBlueRight},
        Format{
            "ICO",
            [] { return savedByQt(twoColourPicture(32, 32).convertToFormat(QImage::Format_ARGB32), "ICO"); },
            32,
            32,
            {{{2, 2}, Qt::red}, {{30, 30}, Qt::blue}}},
        Format{
            "emf", [] { return enhancedMetafile(200, 100, Qt::green); }, 200, 100, {{{100, 50}, Qt::green}}},
        Format{
            "WMF", [] { return windowsMetafile(200, 100, Qt::green); }, 200, 100, {{{100, 50}, Qt::green}}}),
    [](const auto& info) { return std::string(info.param.name) + std::to_string(info.index); });

struct Hostile {
    const char* label;
    // Picks the format the bytes are read as, whatever they hold: JPEG bytes under "bmp" are
    // refused with the bitmap message.
    const char* extension;
    std::function<std::string()> bytes;
    std::string error;
};

class HostileFiles : public ::testing::TestWithParam<Hostile> {};

// Each is refused with its format's message and nothing to show; none may crash or take memory
// it cannot have.
TEST_P(HostileFiles, AreRefusedWithTheFormatsMessage) {
    const Hostile& h = GetParam();
    TempDir dir;
    std::string path = dir.file(std::string("bad.") + h.extension);
    writeFile(path, h.bytes());
    PictureFile file = readPictureFile(path, {}, true);
    EXPECT_EQ(file.error, h.error);
    EXPECT_TRUE(file.image.isNull());
}

// Callers pass codes from jerror.h, so the expected number follows the libjpeg the test is built
// against.
std::string jpegError(int code) {
    return "JPEG error #" + std::to_string(code);
}

// 65535 is the most a JPEG's 16-bit size field can declare, and lies above libjpeg's usual ceiling
// of 65500. The EMF cuts count from a 108-byte header: 120 keeps 12 bytes after it, and 108 + 24 +
// 12 + 24 keeps 60.
INSTANTIATE_TEST_SUITE_P(
    Viewer, HostileFiles,
    ::testing::Values(
        Hostile{"EmptyJpeg", "jpg", [] { return std::string(); }, jpegError(JERR_INPUT_EMPTY)},
        Hostile{"TextAsJpeg", "jpg", [] { return std::string("not a picture at all"); },
                jpegError(JERR_NO_SOI)},
        // Beyond what libjpeg decodes at all; a smaller one is decoded at a reduced scale.
        Hostile{"HugeJpeg", "jpg", [] { return jpegDeclaring(65535, 65535); },
                jpegError(JERR_IMAGE_TOO_BIG) + " (obrázok je príliš veľký: 65535 × 65535 bodov)"},
        Hostile{"ZeroSizedJpeg", "jpg", [] { return jpegDeclaring(0, 16); }, jpegError(JERR_EMPTY_IMAGE)},
        Hostile{"EmptyBmp", "bmp", [] { return std::string(); }, "Bitmap image is not valid"},
        Hostile{"JpegAsBmp", "bmp", [] { return jpegBytes(twoColourPicture(8, 8)); },
                "Bitmap image is not valid"},
        Hostile{"TruncatedBmp", "bmp",
                [] { return savedByQt(twoColourPicture(64, 64), "BMP").substr(0, 40); },
                "Bitmap image is not valid"},
        Hostile{"HugeBmp", "bmp",
                [] {
                    std::string b = savedByQt(twoColourPicture(4, 4), "BMP");
                    // A BMP holds its width at byte 18 and its height at 22, low byte first: 0x60
                    // + 0xea × 256 = 96 + 59904 = 60000. The upper two bytes of each are already
                    // zero, as the side was 4.
                    b[18] = b[22] = char(0x60), b[19] = b[23] = char(0xea); // 60000 x 60000
                    return b;
                },
                "Bitmap image is not valid (obrázok je príliš veľký: 60000 × 60000 bodov)"},
        Hostile{"ZeroSizedBmp", "bmp",
                [] {
                    std::string b = savedByQt(twoColourPicture(4, 4), "BMP");
                    b[18] = b[19] = b[20] = b[21] = 0; // width 0
                    return b;
                },
                "Bitmap image is not valid"},
        Hostile{"EmptyIco", "ico", [] { return std::string(); }, "Icon image is not valid"},
        Hostile{"BmpAsIco", "ico", [] { return savedByQt(twoColourPicture(8, 8), "BMP"); },
                "Icon image is not valid"},
        Hostile{"EmptyEmf", "emf", [] { return std::string(); }, "Metafile is not valid"},
        Hostile{"TruncatedEmf", "emf", [] { return enhancedMetafile(200, 100, Qt::red).substr(0, 120); },
                "Metafile is not valid"},
        Hostile{"EmfRecordReachingPastTheEnd", "emf",
                [] {
                    std::string b = enhancedMetafile(200, 100, Qt::red);
                    // The size follows the record's 4-byte type, low byte first: 0x40 + 0x1f × 256
                    // = 64 + 7936 = 8000. That is a multiple of four, as EMF requires, so the size
                    // is wrong for its reach and not its alignment.
                    b[108 + 4] = char(0x40), b[108 + 5] = char(0x1f); // the first record's size
                    return b;
                },
                "Metafile is not valid"},
        Hostile{"EmfWithoutEndRecord", "emf",
                [] { return enhancedMetafile(200, 100, Qt::red).substr(0, 108 + 24 + 12 + 24); },
                "Metafile is not valid"},
        Hostile{"ZeroSizedEmf", "emf", [] { return enhancedMetafile(0, 0, Qt::red); },
                "Metafile is not valid"},
        Hostile{"WmfAsEmf", "emf", [] { return windowsMetafile(20, 10, Qt::red); }, "Metafile is not valid"},
        Hostile{"EmptyWmf", "wmf", [] { return std::string(); }, "Metafile is not valid"},
        Hostile{"TextAsWmf", "wmf", [] { return std::string(400, 'x'); }, "Metafile is not valid"},
        Hostile{"TruncatedWmf", "wmf", [] { return windowsMetafile(200, 100, Qt::red).substr(0, 30); },
                "Metafile is not valid"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(PictureFile, AnExtensionWithoutAFormatIsNamedInTheMessage) {
    TempDir dir;
    for (std::string name : {"notes.txt", "noextension", "picture.jpg.gif"}) {
        std::string path = dir.touch(name);
        // Without the npos case, rfind('.') + 1 would wrap to 0 and give the whole name. Only the
        // last dot counts, so "picture.jpg.gif" gives "gif"; "noextension" gives "" and the
        // message ends in "(.)".
        std::string extension = name.find('.') == std::string::npos ? "" : name.substr(name.rfind('.') + 1);
        try {
            readPictureFile(path, {}, false);
            ADD_FAILURE() << name << " was read";
        } catch (const PictureError& e) {
            EXPECT_EQ(std::string(e.what()), "Unknown picture file extension (." + extension + ")");
        }
    }
}

TEST(PictureFile, ATruncatedJpegShowsWhatDecodedAndReportsTheDamage) {
    TempDir dir;
    std::string whole = jpegBytes(twoColourPicture(160, 400));
    std::string path = dir.file("cut.jpg");
    writeFile(path, whole.substr(0, whole.size() / 2));
    PictureFile file = readPictureFile(path, {}, false);
    EXPECT_EQ(file.error, jpegError(JWRN_JPEG_EOF));
    ASSERT_EQ(file.image.size(), QSize(160, 400));
    // Both points lie in row 5 of 400, because half the file leaves the lower rows without data of
    // their own.
    EXPECT_TRUE(near(file.image.pixelColor(5, 5), Qt::red));
    EXPECT_TRUE(near(file.image.pixelColor(150, 5), Qt::blue));
}

} // namespace
} // namespace kd2::test
