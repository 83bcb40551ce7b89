// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// `kodrava2 plan --order taken` of 1 000 JPEGs against `exiv2` printing the same two tags of the same
// files in one process (the floor: the same library reading the same record), and `exiftool` beside
// them; whole processes, started in turns, medians, warm cache. Prints the ratios.
#include "bench_support.h"

#include "settings/support_files.h"
#include "support/photo_fixtures.h"

#include <cstdio>
#include <cstdlib>
#include <exiv2/exiv2.hpp>
#include <stdexcept>

namespace kd2::bench {
namespace {

// The whole life of a process that must end well, in ms.
double timedProcess(const std::vector<std::string>& argv) {
    Finished f = runProcess(argv);
    if (f.status != 0) throw std::runtime_error(argv[0] + " failed with " + std::to_string(f.status));
    return f.ms;
}

// The EXIF record a camera writes besides the time taken, so that a reader meets what it meets on
// a real card; the time itself goes backwards against the names.
void tagAsACamera(const std::string& path, int k) {
    auto image = Exiv2::ImageFactory::open(path);
    image->readMetadata();
    Exiv2::ExifData& exif = image->exifData();
    exif["Exif.Image.Make"] = "Kodrava";
    exif["Exif.Image.Model"] = "Bench 1";
    exif["Exif.Image.Orientation"] = uint16_t(1);
    exif["Exif.Image.DateTime"] = "2024:05:01 12:00:00";
    exif["Exif.Photo.ExposureTime"] = Exiv2::URational(1, 250);
    exif["Exif.Photo.FNumber"] = Exiv2::URational(28, 10);
    exif["Exif.Photo.ISOSpeedRatings"] = uint16_t(200);
    exif["Exif.Photo.FocalLength"] = Exiv2::URational(50, 1);
    char taken[32];
    std::snprintf(taken, sizeof taken, "2024:05:01 %02d:%02d:%02d", 11 - k / 3600, 59 - k / 60 % 60,
                  59 - k % 60);
    exif["Exif.Photo.DateTimeOriginal"] = taken;
    exif["Exif.Photo.DateTimeDigitized"] = taken;
    exif["Exif.Photo.SubSecTimeOriginal"] = std::to_string(k % 100);
    image->writeMetadata();
}

// The program's path, as PATH finds it.
std::string onPath(const char* name) {
    std::string path = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin";
    for (std::size_t at = 0; at <= path.size();) {
        std::size_t end = path.find(':', at);
        if (end == std::string::npos) end = path.size();
        std::string candidate = path.substr(at, end - at) + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        at = end + 1;
    }
    throw std::runtime_error(std::string(name) + " is not on PATH");
}

} // namespace
} // namespace kd2::bench

int main(int argc, char** argv) {
    using namespace kd2::bench;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s KODRAVA2\n", argv[0]);
        return 2;
    }
    try {
        ScratchDir home("home"), photos("photos1k");
        kd2::installSupportFiles({home.path()});
        ::setenv("KODRAVA_HOME", home.path().c_str(), 1);
        std::string bytes = kd2::test::greyJpeg(160, 120);
        std::vector<std::string> files;
        for (int k = 0; k < 1000; ++k) {
            char name[32];
            std::snprintf(name, sizeof name, "DSC_%04d.JPG", k);
            files.push_back(photos.file(name));
            if (FILE* out = std::fopen(files.back().c_str(), "wb")) {
                std::fwrite(bytes.data(), 1, bytes.size(), out);
                std::fclose(out);
            }
            tagAsACamera(files.back(), k);
        }
        std::vector<std::string> ours = {argv[1], "plan", photos.path(), "--order", "taken"};
        std::vector<std::string> exiv2 = {onPath("exiv2"),
                                          "-K",
                                          "Exif.Photo.DateTimeOriginal",
                                          "-K",
                                          "Exif.Photo.SubSecTimeOriginal",
                                          "-Pv"};
        std::vector<std::string> exiftool = {onPath("exiftool"), "-s3", "-DateTimeOriginal",
                                             "-SubSecTimeOriginal"};
        exiv2.insert(exiv2.end(), files.begin(), files.end());
        exiftool.insert(exiftool.end(), files.begin(), files.end());
        std::vector<double> a, b, c;
        for (int r = 0; r < 15; ++r) {
            b.push_back(timedProcess(exiv2));
            a.push_back(timedProcess(ours));
            if (r % 3 == 0) c.push_back(timedProcess(exiftool));
        }
        double oursMs = median(a), floorMs = median(b), exiftoolMs = median(c);
        std::printf("%-52s %9s %7s  %s\n", "1 000 JPEGs, time taken (medians)", "ms", "ratio", "aim");
        std::printf("%-52s %9.2f %6.2fx  %s\n", "kodrava2 plan --order taken", oursMs, oursMs / floorMs,
                    "<= 1.0x");
        std::printf("%-52s %9.2f %6.2fx\n", "exiv2 -K DateTimeOriginal -K SubSecTimeOriginal -Pv", floorMs,
                    1.0);
        std::printf("%-52s %9.2f %6.2fx\n", "exiftool -s3 -DateTimeOriginal -SubSecTimeOriginal", exiftoolMs,
                    exiftoolMs / floorMs);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
