// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <string>

namespace kd2::test {

// Small real pictures for the time they were taken: a grey JPEG (written by libjpeg) and an 8 x 8
// grey uncompressed TIFF, each without any metadata.
std::string greyJpeg(int width = 8, int height = 8);
std::string greyTiff();

// Writes the EXIF time taken into the picture at `path` with exiv2, as a camera records it:
// DateTimeOriginal ("2024:05:01 10:11:12") and, unless empty, SubSecTimeOriginal ("345").
void tagTaken(const std::string& path, const std::string& dateTime, const std::string& subSecond = {});

} // namespace kd2::test
