// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// When a picture was taken, as its EXIF record says: the texts a camera writes read as moments, and
// the record read with exiv2 from JPEG and TIFF files tagged by exiv2 itself.
#include "photo_time/exif_time.h"
#include "photo_time/taken_time.h"
#include "support/photo_fixtures.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace kd2::test {
namespace {

std::string textOf(const std::optional<WallClockTime>& time) {
    return time ? isoText(*time) : "none";
}

TEST(ExifTime, ReadsTheDateTimeAndItsFractionAsACameraWritesThem) {
    const struct {
        const char* dateTime;
        const char* subSecond;
        const char* expected;
    } cases[] = {
        {"2024:05:01 10:11:12", "", "2024-05-01T10:11:12"},
        {"2024:05:01 10:11:12", "345", "2024-05-01T10:11:12.345"},
        {"2024:05:01 10:11:12", "05", "2024-05-01T10:11:12.05"},
        {"2024:05:01 10:11:12", "345  ", "2024-05-01T10:11:12.345"}, // padded with blanks
        {"2024:05:01 10:11:12", "1234567891", "2024-05-01T10:11:12.123456789"},
        {"2024:05:01 10:11:12", "3a", "2024-05-01T10:11:12"}, // no digits: no fraction
        {"2024-05-01T10:11:12", "", "2024-05-01T10:11:12"},   // written by other tools
        {"2024:02:29 23:59:59", "", "2024-02-29T23:59:59"},
        {"1969:12:31 23:59:59", "5", "1969-12-31T23:59:59.5"},
        {"    :  :     :  :  ", "", "none"}, // a camera that did not know the time
        {"0000:00:00 00:00:00", "", "none"},
        {"2023:02:29 10:00:00", "", "none"},
        {"2024:05:01 24:00:00", "", "none"},
        {"2024:05:01", "", "none"},
        {"", "345", "none"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textOf(exifTime(c.dateTime, c.subSecond)), c.expected)
            << c.dateTime << " / " << c.subSecond;
}

TEST(ExifTime, OrdersMomentsAcrossDaysAndFractions) {
    EXPECT_LT(*exifTime("2024:05:01 23:59:59", "999"), *exifTime("2024:05:02 00:00:00"));
    EXPECT_LT(*exifTime("2024:05:01 10:11:12", "1"), *exifTime("2024:05:01 10:11:12", "12"));
    EXPECT_EQ(*exifTime("2024:05:01 10:11:12", "5"), *exifTime("2024:05:01 10:11:12", "500"));
}

TEST(TakenTime, IsReadFromTheExifOfJpegAndTiffFiles) {
    TempDir dir;
    const struct {
        const char* name;
        std::string bytes;
    } pictures[] = {{"a.jpg", greyJpeg()}, {"b.tif", greyTiff()}};
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.name);
        std::string path = dir.file(p.name);
        writeFile(path, p.bytes);
        EXPECT_EQ(textOf(takenTime(path)), "none") << "no metadata yet";
        tagTaken(path, "2021:07:08 09:10:11", "42");
        EXPECT_EQ(textOf(takenTime(path)), "2021-07-08T09:10:11.42");
        // Tagged again without a fraction: the fraction kept from before still counts.
        tagTaken(path, "2022:01:02 03:04:05");
        EXPECT_EQ(textOf(takenTime(path)), "2022-01-02T03:04:05.42");
    }
}

TEST(TakenTime, IsNoneWhereTheFileIsNoPictureOrCannotBeRead) {
    TempDir dir;
    writeFile(dir.file("text.jpg"), "not a picture");
    writeFile(dir.file("empty.jpg"), "");
    dir.mkdir("folder.jpg");
    writeFile(dir.file("cut.jpg"), greyJpeg().substr(0, 20));
    std::string tagged = dir.file("tagged.jpg");
    writeFile(tagged, greyJpeg());
    tagTaken(tagged, "2021:07:08 09:10:11");
    // Cut off inside its EXIF record.
    writeFile(dir.file("cut-exif.jpg"), readFile(tagged).substr(0, 40));
    for (const char* name :
         {"text.jpg", "empty.jpg", "folder.jpg", "cut.jpg", "cut-exif.jpg", "missing.jpg", ""})
        EXPECT_EQ(textOf(takenTime(dir.file(name))), "none") << name;
}

} // namespace
} // namespace kd2::test
