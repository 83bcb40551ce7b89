// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "pictures/picture_file.h"

#include "pictures/isolated.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <dlfcn.h>
#include <optional>
#include <unistd.h>

namespace kd2 {
namespace {

constexpr const char* Invalid = "Metafile is not valid";
constexpr const char* HelperName = "kodrava2-metafile";
// The helper that draws is ended after this, so that the window waits no longer for any
// metafile; its drawing stops earlier and shows what it has.
constexpr double HelperSeconds = 1.5;

std::string folderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// The helper lies beside the pictures module (the build tree, or lib/kodrava2 when installed), or,
// for a program that links the decoders in, beside it or one folder up (the build tree's tests and
// benchmarks).
std::string helperPath() {
    std::vector<std::string> places;
    Dl_info self{};
    if (::dladdr(reinterpret_cast<void*>(&readWindowsMetafile), &self) && self.dli_fname &&
        std::strchr(self.dli_fname, '/'))
        places.push_back(folderOf(self.dli_fname));
    char exe[PATH_MAX];
    ssize_t length = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (length > 0) {
        std::string folder = folderOf(std::string(exe, std::size_t(length)));
        places.push_back(folder);
        places.push_back(folderOf(folder));
    }
    for (const std::string& place : places)
        if (::access((place + "/" + HelperName).c_str(), X_OK) == 0) return place + "/" + HelperName;
    return HelperName;
}

std::uint32_t le32(const std::string& bytes, std::size_t at) {
    std::uint32_t v = 0;
    std::memcpy(&v, bytes.data() + at, 4);
    return v;
}

// The raster the helper wrote: width and height, then one 0xAARRGGBB word a pixel.
PictureFile rasterOf(const std::string& drawn) {
    if (drawn.size() < 8) return {{}, Invalid};
    std::uint32_t width = le32(drawn, 0), height = le32(drawn, 4);
    if (width == 0 || height == 0 || drawn.size() != 8 + std::size_t(width) * height * 4)
        return {{}, Invalid};
    QImage image(int(width), int(height), QImage::Format_RGB32);
    if (image.isNull()) return {{}, Invalid};
    for (int y = 0; y < int(height); ++y)
        std::memcpy(image.scanLine(y), drawn.data() + 8 + std::size_t(y) * width * 4, std::size_t(width) * 4);
    return {std::move(image), {}};
}

PictureFile drawn(const std::string& kind, const std::string& path) {
    static const std::string helper = helperPath();
    std::optional<std::string> raster = runIsolated({helper, kind, path}, HelperSeconds);
    if (!raster) return {{}, Invalid};
    return rasterOf(*raster);
}

} // namespace

PictureFile readEnhancedMetafile(const std::string& path) {
    return drawn("emf", path);
}

PictureFile readWindowsMetafile(const std::string& path) {
    return drawn("wmf", path);
}

} // namespace kd2
