// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Feeds random bytes to the metafile players as the viewer's child would draw them, but in this
// process, so that the sanitizers see every fault: the first byte picks an enhanced metafile or a
// Windows one, the rest is the file. The picture is small, so that each run is quick; the players
// cut every shape to it, whatever its size.
#include "pictures/metafile_players.h"
#include "pictures/metafile_size.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

constexpr int Side = 96;

QTransform onto(QRectF area, QSizeF size) {
    double sx = size.width() / area.width(), sy = size.height() / area.height();
    return QTransform(sx, 0, 0, sy, -area.x() * sx, -area.y() * sy);
}

void drawEnhanced(const std::string& bytes) {
    std::optional<kd2::EnhancedMetafileFrame> frame = kd2::enhancedMetafileFrame(bytes);
    if (!frame) return;
    QImage image(Side, Side, QImage::Format_RGB32);
    image.fill(Qt::white);
    kd2::MetafileCanvas canvas(image, onto(frame->area, image.size()), frame->pixelsPerMm, 1.0);
    kd2::playEnhancedMetafile(bytes, canvas);
}

void drawWindows(const std::string& bytes) {
    std::optional<kd2::WindowsMetafileFrame> frame = kd2::windowsMetafileFrame(bytes);
    if (!frame) return;
    QImage image(Side, Side, QImage::Format_RGB32);
    image.fill(Qt::white);
    kd2::MetafileCanvas canvas(image, QTransform(), 96 / 25.4, 1.0);
    kd2::playWindowsMetafile(bytes, *frame, canvas);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
    if (size == 0) return 0;
    std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2)
        drawEnhanced(bytes);
    else
        drawWindows(bytes);
    return 0;
}
