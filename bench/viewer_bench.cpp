// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Times the viewer's JPEG decoding against djpeg on the same 24-megapixel file in the same run, and
// how soon the first band reaches the screen with incremental display against the whole decode.
#include "bench_support.h"

#include "pictures/picture_file.h"
#include "pictures/picture_files.h"
#include "viewer/picture_area.h"

#include <cstdio>
#include <jpeglib.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace kd2::bench {
namespace {

constexpr int Width = 6000, Height = 4000, Repetitions = 7;

// A photograph-like picture: smooth gradients with fine texture, so the entropy coder has real work.
void writePicture(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) throw std::runtime_error("cannot write " + path);
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = Width;
    cinfo.image_height = Height;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 90, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row(Width * 3);
    unsigned seed = 1;
    while (cinfo.next_scanline < cinfo.image_height) {
        int y = int(cinfo.next_scanline);
        for (int x = 0; x < Width; ++x) {
            seed = seed * 1103515245u + 12345u;
            int noise = int(seed >> 27);
            row[x * 3] = static_cast<unsigned char>((x * 255 / Width + noise) & 0xff);
            row[x * 3 + 1] = static_cast<unsigned char>((y * 255 / Height + noise) & 0xff);
            row[x * 3 + 2] = static_cast<unsigned char>(((x + y) / 40 + noise) & 0xff);
        }
        JSAMPROW p = row.data();
        jpeg_write_scanlines(&cinfo, &p, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::fclose(file);
}

void runDjpeg(const std::string& path) {
    const char* argv[] = {"djpeg", "-outfile", "/dev/null", path.c_str(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "djpeg", nullptr, nullptr, const_cast<char**>(argv), environ) != 0)
        throw std::runtime_error("djpeg is not installed (package libjpeg-turbo-progs)");
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("djpeg failed");
}

void decodeOurs(const std::string& path) {
    PictureFile file = readJpeg(path, {}, false);
    if (file.image.isNull() || !file.error.empty()) throw std::runtime_error("decode failed: " + file.error);
}

// Through the picture area as the window uses it: time to the first band, and to the end.
std::pair<double, double> incrementalLoad(const std::string& path) {
    PictureFiles decoders;
    PictureArea area(&decoders);
    area.IncrementalDisplay = true;
    std::chrono::steady_clock::time_point start, first;
    bool seen = false;
    Subscription band = area.onBand([&] {
        if (!seen) first = std::chrono::steady_clock::now(), seen = true;
    });
    start = std::chrono::steady_clock::now();
    area.load(path);
    auto end = std::chrono::steady_clock::now();
    return {std::chrono::duration<double, std::milli>(first - start).count(),
            std::chrono::duration<double, std::milli>(end - start).count()};
}

} // namespace
} // namespace kd2::bench

int main() {
    using namespace kd2::bench;
    ScratchDir dir("viewer");
    std::string path = dir.file("photo.jpg");
    writePicture(path);
    std::vector<double> ours, djpeg, first, whole;
    for (int i = 0; i < Repetitions; ++i) {
        // Interleaved, so a change of load on the machine touches both alike.
        djpeg.push_back(milliseconds([&] { runDjpeg(path); }));
        ours.push_back(milliseconds([&] { decodeOurs(path); }));
        auto [f, w] = incrementalLoad(path);
        first.push_back(f);
        whole.push_back(w);
    }
    std::printf("jpeg 24 Mpx baseline   ours %8.1f ms   djpeg %8.1f ms   ratio %.2fx (aim <= 1.3x)\n",
                median(ours), median(djpeg), median(ours) / median(djpeg));
    std::printf("speed load first band  %8.2f ms   whole load %8.1f ms   first/whole %.4f\n", median(first),
                median(whole), median(first) / median(whole));
    return 0;
}
