// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "pictures/metafile_canvas.h"

#include <algorithm>
#include <cmath>

namespace kd2 {
namespace {

// More would only be a file that asks for memory: GDI itself holds no more handles or saved states.
constexpr std::size_t MaxObjects = 65536, MaxSaved = 4096;
// The values run from 1 to 8 without a gap, which lets setMapMode() check a mode by its range
// alone.
enum MapMode {
    MmText = 1,
    MmLoMetric,
    MmHiMetric,
    MmLoEnglish,
    MmHiEnglish,
    MmTwips,
    MmIsotropic,
    MmAnisotropic
};

// Millimetres a logical unit in the fixed mapping modes.
double millimetresPerUnit(int mode) {
    // The 0 for the other modes tells toImage() that the scale is not a fixed one.
    switch (mode) {
    case MmLoMetric:
        return 0.1;
    case MmHiMetric:
        return 0.01;
    case MmLoEnglish:
        return 0.254;
    case MmHiEnglish:
        return 0.0254;
    case MmTwips:
        return 25.4 / 1440;
    default:
        return 0;
    }
}

// Division by zero or an overflow gives 1, which leaves a scale as it was.
double ratio(double to, double from) {
    return from != 0 && std::isfinite(to / from) ? to / from : 1;
}

} // namespace

// The painter stays open on the caller's image, so the image must outlive the canvas. The time
// allowed counts from here, not from the first record.
MetafileCanvas::MetafileCanvas(QImage& image, QTransform deviceToImage, double devicePixelsPerMm,
                               double seconds)
    : image_(image), painter_(&image), deviceToImage_(deviceToImage), pixelsPerMm_(devicePixelsPerMm),
      seconds_(seconds) {
    clock_.start();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

// Only reports that the time is up; whoever plays the records has to ask and stop.
bool MetafileCanvas::overTime() const {
    return clock_.elapsed() > seconds_ * 1000;
}

// Worked out from dc_ at each call, so no change of mapping leaves a stale matrix behind.
QTransform MetafileCanvas::toImage() const {
    const DeviceContext& c = dc_;
    double sx = 1, sy = 1;
    if (double mm = millimetresPerUnit(c.mapMode); mm > 0) {
        sx = mm * pixelsPerMm_;
        sy = -sx; // y grows upwards in the metric and English modes
    } else if (c.mapMode == MmIsotropic || c.mapMode == MmAnisotropic) {
        sx = ratio(c.viewportExt.x(), c.windowExt.x());
        sy = ratio(c.viewportExt.y(), c.windowExt.y());
        if (c.mapMode == MmIsotropic) {
            // Both axes take the smaller scale but keep their own direction: 2 and -3 become 2 and
            // -2.
            double s = std::min(std::abs(sx), std::abs(sy));
            sx = std::copysign(s, sx), sy = std::copysign(s, sy);
        }
    }
    // The window's origin lands on the viewport's: with origins 100 and 10 and a scale of 0.5, x =
    // 120 goes to 60 - 40 = 20.
    QTransform page(sx, 0, 0, sy, c.viewportOrg.x() - c.windowOrg.x() * sx,
                    c.viewportOrg.y() - c.windowOrg.y() * sy);
    // Qt applies the leftmost matrix first: world, then page, then image.
    return c.world * page * deviceToImage_;
}

// The root of the area's scale, a mean of both axes that turning or mirroring does not change:
// scales of 2 and 8 give 4.
double MetafileCanvas::pixelsPerUnit() const {
    return std::sqrt(std::abs(toImage().determinant()));
}

// The limit is checked before the list grows, so a huge slot number cannot claim memory. An object
// already in the slot is replaced.
void MetafileCanvas::createObject(std::size_t slot, MetafileObject object) {
    if (slot >= MaxObjects) return;
    if (slot >= objects_.size()) objects_.resize(slot + 1);
    objects_[slot] = std::move(object);
}

// Takes the lowest free slot, or a new one at the end. Later records name objects by slot, so this
// order must hold: after slot 1 of 0 to 2 is deleted, the next object is 1.
void MetafileCanvas::addObject(MetafileObject object) {
    auto free = std::find_if(objects_.begin(), objects_.end(), [](const MetafileObject& o) {
        return std::holds_alternative<std::monostate>(o);
    });
    createObject(std::size_t(free - objects_.begin()), std::move(object));
}

// The state gets a copy, so deleting the object later leaves the selected one in use.
void MetafileCanvas::selectObject(std::size_t slot) {
    if (slot >= objects_.size()) return;
    const MetafileObject& o = objects_[slot];
    if (auto* p = std::get_if<MetafilePen>(&o)) dc_.pen = *p;
    if (auto* b = std::get_if<MetafileBrush>(&o)) dc_.brush = *b;
    if (auto* f = std::get_if<MetafileFont>(&o)) dc_.font = *f;
}

// The slot is emptied, not erased, so that the slots above keep their numbers.
void MetafileCanvas::deleteObject(std::size_t slot) {
    if (slot < objects_.size()) objects_[slot] = std::monostate{};
}

// Numbers without a line here, such as 9 and 15, change nothing.
void MetafileCanvas::selectStockObject(std::uint32_t which) {
    static const int greys[] = {255, 192, 128, 64, 0};
    if (which < 5) dc_.brush = {0, QColor(greys[which], greys[which], greys[which]), 0, {}};
    if (which == 5) dc_.brush = {BsNull, Qt::white, 0, {}};
    if (which == 6 || which == 7) dc_.pen = {0, 0, true, which == 6 ? Qt::white : Qt::black, {}};
    if (which == 8) dc_.pen = {PsNull, 0, true, Qt::black, {}};
    if (which >= 10 && which <= 17 && which != 15) dc_.font = {};
    if (which == 18) dc_.brush = {0, Qt::white, 0, {}};
    if (which == 19) dc_.pen = {0, 0, true, Qt::black, {}};
}

void MetafileCanvas::save() {
    if (saved_.size() < MaxSaved) saved_.push_back(dc_);
}

void MetafileCanvas::restore(int which) {
    // Negative counts back from the last state saved; positive names a state by its number.
    long long keep = which < 0 ? (long long)saved_.size() + which : (long long)which - 1;
    // With three states saved, -1 picks index 2 and 1 picks index 0; 0 picks none. The state
    // restored and those saved after it are dropped.
    if (keep < 0 || keep >= (long long)saved_.size()) return;
    dc_ = saved_[std::size_t(keep)];
    saved_.resize(std::size_t(keep));
}

void MetafileCanvas::setMapMode(int mode) {
    if (mode >= MmText && mode <= MmAnisotropic) dc_.mapMode = mode;
}

void MetafileCanvas::scaleViewport(double xNum, double xDenom, double yNum, double yDenom) {
    dc_.viewportExt = {dc_.viewportExt.x() * ratio(xNum, xDenom), dc_.viewportExt.y() * ratio(yNum, yDenom)};
}

void MetafileCanvas::scaleWindow(double xNum, double xDenom, double yNum, double yDenom) {
    dc_.windowExt = {dc_.windowExt.x() * ratio(xNum, xDenom), dc_.windowExt.y() * ratio(yNum, yDenom)};
}

void MetafileCanvas::modifyWorld(const QTransform& t, int mode) {
    // MWT_IDENTITY, MWT_LEFTMULTIPLY, MWT_RIGHTMULTIPLY, MWT_SET
    if (mode == 1) dc_.world = QTransform();
    // Mode 2 applies t before the present transform, mode 3 after it. With a world that doubles
    // and a t that adds 10, x = 1 gives 22 in mode 2 and 12 in mode 3.
    if (mode == 2) dc_.world = t * dc_.world;
    if (mode == 3) dc_.world = dc_.world * t;
    if (mode == 4) dc_.world = t;
}

} // namespace kd2
