// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Times the viewer's loading of Windows metafiles (of rectangles, and of ellipses) and of an enhanced
// metafile of 2 000 records each against the Debian converters on the same files in the same run:
// wmf2gd (libwmf-bin), a raster layer that writes a PNG, and emf2svg-conv (emf2svg), which only
// writes an SVG and draws nothing; and a hatched Windows metafile whose coordinates reach far
// beyond its picture, against the bound of the child that draws it.
#include "bench_support.h"

#include "file_system/whole_file.h"
#include "pictures/picture_file.h"
#include "viewer/metafile_writer.h"

#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace kd2::bench {
namespace {

constexpr int Repetitions = 7, Width = 800, Height = 600;

// 666 rectangles (or ellipses), each with a brush of its own colour: 1 998 records, with the
// frame's and the end.
template <class Shape> test::Drawing manyShapes() {
    test::Drawing d{Width, Height, 1, {test::draw::NullPen{}}};
    for (int i = 0; i < 666; ++i) {
        d.records.push_back(test::draw::SolidBrush{QColor(i % 256, (i * 7) % 256, (i * 13) % 256)});
        d.records.push_back(Shape{{(i * 37) % (Width - 40), (i * 53) % (Height - 30), 40, 30}});
    }
    return d;
}

// A hatch over a rectangle that reaches millions of pixels beyond the picture on every side: two
// units make the picture's side, and the rectangle's corners lie 30 000 units out.
test::Drawing farReaching() {
    test::Drawing d{2,
                    2,
                    1,
                    {test::draw::NullPen{}, test::draw::HatchBrush{test::draw::Hatch::Cross, Qt::blue},
                     test::draw::Rectangle{{-30000, -30000, 60000, 60000}}}};
    d.unitsPerInch = 1;
    return d;
}

void run(std::vector<const char*> argv) {
    argv.push_back(nullptr);
    // Their progress and messages go nowhere, as ours do.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int spawned = posix_spawnp(&pid, argv[0], &quiet, nullptr, const_cast<char**>(argv.data()), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) throw std::runtime_error(std::string(argv[0]) + " is not installed");
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(std::string(argv[0]) + " failed");
}

void load(const std::string& path, PictureFile (*read)(const std::string&)) {
    PictureFile file = read(path);
    if (file.image.isNull() || !file.error.empty()) throw std::runtime_error("load failed: " + file.error);
}

} // namespace
} // namespace kd2::bench

int main() {
    using namespace kd2::bench;
    ScratchDir dir("metafile");
    std::string wmf = dir.file("many.wmf"), emf = dir.file("many.emf"), ovals = dir.file("ovals.wmf");
    kd2::writeWholeFile(wmf, kd2::test::windowsMetafileOf(manyShapes<kd2::test::draw::Rectangle>()));
    kd2::writeWholeFile(emf, kd2::test::enhancedMetafileOf(manyShapes<kd2::test::draw::Rectangle>()));
    kd2::writeWholeFile(ovals, kd2::test::windowsMetafileOf(manyShapes<kd2::test::draw::Ellipse>()));
    std::string far = dir.file("far.wmf");
    kd2::writeWholeFile(far, kd2::test::windowsMetafileOf(farReaching()));
    std::string png = dir.file("out.png"), svg = dir.file("out.svg");
    std::vector<double> ourWmf, wmf2gd, ourOvals, wmf2gdOvals, ourEmf, emf2svg, ourFar;
    for (int i = 0; i < Repetitions; ++i) {
        // Interleaved, so a change of load on the machine touches both alike.
        wmf2gd.push_back(milliseconds([&] {
            run({"wmf2gd", "--maxwidth=800", "--maxheight=600", "-o", png.c_str(), wmf.c_str()});
        }));
        ourWmf.push_back(milliseconds([&] { load(wmf, kd2::readWindowsMetafile); }));
        // wmf2gd fills none of these (its layer's fault), so it does less.
        wmf2gdOvals.push_back(milliseconds([&] {
            run({"wmf2gd", "--maxwidth=800", "--maxheight=600", "-o", png.c_str(), ovals.c_str()});
        }));
        ourOvals.push_back(milliseconds([&] { load(ovals, kd2::readWindowsMetafile); }));
        emf2svg.push_back(milliseconds([&] { run({"emf2svg-conv", "-i", emf.c_str(), "-o", svg.c_str()}); }));
        ourEmf.push_back(milliseconds([&] { load(emf, kd2::readEnhancedMetafile); }));
        ourFar.push_back(milliseconds([&] { load(far, kd2::readWindowsMetafile); }));
    }
    std::printf("wmf 2000 records  ours %7.1f ms   wmf2gd       %7.1f ms   ratio %.2fx\n", median(ourWmf),
                median(wmf2gd), median(ourWmf) / median(wmf2gd));
    std::printf("wmf 2000 ellipses ours %7.1f ms   wmf2gd       %7.1f ms   ratio %.2fx\n", median(ourOvals),
                median(wmf2gdOvals), median(ourOvals) / median(wmf2gdOvals));
    std::printf("emf 2000 records  ours %7.1f ms   emf2svg-conv %7.1f ms   ratio %.2fx\n", median(ourEmf),
                median(emf2svg), median(ourEmf) / median(emf2svg));
    // The bound is the child's: drawn within it, or refused at it.
    std::printf("wmf hatch reaching 30000 units beyond the picture  ours %7.1f ms   bound 1500 ms\n",
                median(ourFar));
    return 0;
}
