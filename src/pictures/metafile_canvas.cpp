// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "pictures/metafile_canvas.h"

#include "pictures/shape_bounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kd2 {
namespace {

// More would only be a file that asks for memory: GDI itself holds no more handles or saved states.
constexpr std::size_t MaxObjects = 65536, MaxSaved = 4096;
constexpr int PsNull = 5, BsNull = 1, BsHatched = 2;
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

double ratio(double to, double from) {
    return from != 0 && std::isfinite(to / from) ? to / from : 1;
}

Qt::BrushStyle hatchStyle(int hatch) {
    switch (hatch) {
    case 0:
        return Qt::HorPattern;
    case 1:
        return Qt::VerPattern;
    case 2:
        return Qt::FDiagPattern; // HS_FDIAGONAL: down from the left, as a backslash
    case 3:
        return Qt::BDiagPattern;
    case 4:
        return Qt::CrossPattern;
    default:
        return Qt::DiagCrossPattern;
    }
}

// GDI's dashes of a pen one pixel wide, in pixels.
QList<qreal> cosmeticDashes(int style) {
    switch (style) {
    case 1:
        return {18, 6};
    case 2:
        return {3, 3};
    case 3:
        return {9, 6, 3, 6};
    case 4:
        return {9, 3, 3, 3, 3, 3};
    default:
        return {1, 1}; // PS_ALTERNATE
    }
}

} // namespace

MetafileCanvas::MetafileCanvas(QImage& image, QTransform deviceToImage, double devicePixelsPerMm,
                               double seconds)
    : image_(image), painter_(&image), deviceToImage_(deviceToImage), pixelsPerMm_(devicePixelsPerMm),
      seconds_(seconds) {
    clock_.start();
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

bool MetafileCanvas::overTime() const {
    return clock_.elapsed() > seconds_ * 1000;
}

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
            double s = std::min(std::abs(sx), std::abs(sy));
            sx = std::copysign(s, sx), sy = std::copysign(s, sy);
        }
    }
    QTransform page(sx, 0, 0, sy, c.viewportOrg.x() - c.windowOrg.x() * sx,
                    c.viewportOrg.y() - c.windowOrg.y() * sy);
    return c.world * page * deviceToImage_;
}

double MetafileCanvas::pixelsPerUnit() const {
    return std::sqrt(std::abs(toImage().determinant()));
}

// ---- objects and states

void MetafileCanvas::createObject(std::size_t slot, MetafileObject object) {
    if (slot >= MaxObjects) return;
    if (slot >= objects_.size()) objects_.resize(slot + 1);
    objects_[slot] = std::move(object);
}

void MetafileCanvas::addObject(MetafileObject object) {
    auto free = std::find_if(objects_.begin(), objects_.end(), [](const MetafileObject& o) {
        return std::holds_alternative<std::monostate>(o);
    });
    createObject(std::size_t(free - objects_.begin()), std::move(object));
}

void MetafileCanvas::selectObject(std::size_t slot) {
    if (slot >= objects_.size()) return;
    const MetafileObject& o = objects_[slot];
    if (auto* p = std::get_if<MetafilePen>(&o)) dc_.pen = *p;
    if (auto* b = std::get_if<MetafileBrush>(&o)) dc_.brush = *b;
    if (auto* f = std::get_if<MetafileFont>(&o)) dc_.font = *f;
}

void MetafileCanvas::deleteObject(std::size_t slot) {
    if (slot < objects_.size()) objects_[slot] = std::monostate{};
}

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
    if (keep < 0 || keep >= (long long)saved_.size()) return;
    dc_ = saved_[std::size_t(keep)];
    saved_.resize(std::size_t(keep));
}

// ---- mapping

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
    if (mode == 2) dc_.world = t * dc_.world;
    if (mode == 3) dc_.world = dc_.world * t;
    if (mode == 4) dc_.world = t;
}

// ---- pens and brushes

QPen MetafileCanvas::pen() const {
    const MetafilePen& p = dc_.pen;
    int style = p.style & 0xF;
    if (style == PsNull) return Qt::NoPen;
    double width = std::max(1.0, p.width * pixelsPerUnit());
    // A pen far wider than the picture covers it as well as one as wide as it does.
    width = std::min(width, 4.0 * std::max(image_.width(), image_.height()) + 16);
    QPen pen(p.colour, width);
    static const Qt::PenCapStyle caps[] = {Qt::RoundCap, Qt::SquareCap, Qt::FlatCap};
    static const Qt::PenJoinStyle joins[] = {Qt::RoundJoin, Qt::BevelJoin, Qt::MiterJoin};
    pen.setCapStyle(caps[std::min((p.style >> 8) & 0xF, 2)]);
    pen.setJoinStyle(joins[std::min((p.style >> 12) & 0xF, 2)]);
    bool dashed = (style >= 1 && style <= 4) || style == 7 || style == 8;
    if (!dashed || (p.cosmetic && width > 1.5)) return pen;
    if (style == 7 && !p.dashes.empty()) {
        QList<qreal> pattern;
        for (double d : p.dashes)
            pattern.push_back(std::max(0.1, d * pixelsPerUnit() / width));
        if (pattern.size() % 2) pattern.push_back(pattern.back());
        pen.setDashPattern(pattern);
    } else if (width <= 1.5) {
        pen.setDashPattern(cosmeticDashes(style));
    } else {
        static const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                              Qt::DashDotDotLine};
        pen.setStyle(style <= 4 ? styles[style] : Qt::DotLine);
    }
    pen.setCapStyle(Qt::FlatCap); // dashes end where they end, as GDI's do
    return pen;
}

QBrush MetafileCanvas::brush() const {
    const MetafileBrush& b = dc_.brush;
    if (b.style == BsNull) return Qt::NoBrush;
    if (b.style == BsHatched) return QBrush(b.colour, hatchStyle(b.hatch));
    if (!b.pattern.isNull()) return QBrush(b.pattern);
    return QBrush(b.colour);
}

bool MetafileCanvas::prepare() {
    if (dc_.clip)
        painter_.setClipPath(*dc_.clip);
    else
        painter_.setClipping(false);
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    switch (dc_.rop2) {
    case 11:
        return false; // R2_NOP
    case 4:
        mode = QPainter::RasterOp_NotSource;
        break;
    case 6:
        mode = QPainter::RasterOp_NotDestination;
        break;
    case 7:
        mode = QPainter::RasterOp_SourceXorDestination;
        break;
    case 9:
        mode = QPainter::RasterOp_SourceAndDestination;
        break;
    case 15:
        mode = QPainter::RasterOp_SourceOrDestination;
        break;
    default:
        break;
    }
    painter_.setCompositionMode(mode);
    painter_.setBackgroundMode(dc_.opaque ? Qt::OpaqueMode : Qt::TransparentMode);
    painter_.setBackground(dc_.background);
    return true;
}

// ---- drawing

QPainterPath MetafileCanvas::bounded(const QPainterPath& shape, bool closed) const {
    double margin = std::max(image_.width(), image_.height()) + 64;
    QRectF limit = QRectF(image_.rect()).adjusted(-margin, -margin, margin, margin);
    return withinLimit(shape, limit, closed);
}

void MetafileCanvas::draw(QPainterPath shape, bool fill, bool stroke) {
    shape = toImage().map(shape);
    if (pathOpen_) return appendPath(path_, shape);
    drawOnImage(shape, fill, stroke);
}

void MetafileCanvas::drawOnImage(QPainterPath shape, bool fill, bool stroke) {
    if (!prepare()) return;
    shape.setFillRule(dc_.winding ? Qt::WindingFill : Qt::OddEvenFill);
    if (fill && dc_.brush.style != BsNull) painter_.fillPath(bounded(shape, true), brush());
    if (stroke && (dc_.pen.style & 0xF) != PsNull) painter_.strokePath(bounded(shape, false), pen());
}

void MetafileCanvas::moveTo(QPointF p) {
    dc_.position = p;
    if (pathOpen_) path_.moveTo(toImage().map(p));
}

void MetafileCanvas::lineTo(QPointF p) {
    polyline(QPolygonF{p}, true);
}

void MetafileCanvas::polyline(const QPolygonF& points, bool fromPosition) {
    if (points.isEmpty()) return;
    QPainterPath line;
    line.moveTo(fromPosition ? dc_.position : points.front());
    for (qsizetype i = fromPosition ? 0 : 1; i < points.size(); ++i)
        line.lineTo(points[i]);
    if (fromPosition) dc_.position = points.back();
    draw(line, false, true);
}

void MetafileCanvas::polylines(const std::vector<QPolygonF>& lines) {
    for (const QPolygonF& line : lines)
        polyline(line, false);
}

void MetafileCanvas::polygons(const std::vector<QPolygonF>& polygons) {
    QPainterPath shape;
    for (const QPolygonF& p : polygons) {
        if (p.isEmpty()) continue;
        shape.addPolygon(p);
        shape.closeSubpath();
    }
    draw(shape, true, true);
}

void MetafileCanvas::bezier(const QPolygonF& points, bool fromPosition) {
    QPainterPath curve;
    qsizetype i = 0;
    if (fromPosition)
        curve.moveTo(dc_.position);
    else if (!points.isEmpty())
        curve.moveTo(points[i++]);
    for (; i + 2 < points.size(); i += 3)
        curve.cubicTo(points[i], points[i + 1], points[i + 2]);
    if (fromPosition) dc_.position = curve.currentPosition();
    draw(curve, false, true);
}

void MetafileCanvas::rectangle(QRectF box) {
    QPainterPath shape;
    shape.addRect(box.normalized());
    draw(shape, true, true);
}

void MetafileCanvas::roundRectangle(QRectF box, QSizeF corner) {
    box = box.normalized();
    // The corners are quarters of an ellipse `corner` wide and high: their radii are half of it.
    double rx = std::min(std::abs(corner.width()) / 2, box.width() / 2);
    double ry = std::min(std::abs(corner.height()) / 2, box.height() / 2);
    QPainterPath shape;
    shape.addRoundedRect(box, rx, ry);
    draw(shape, true, true);
}

void MetafileCanvas::ellipse(QRectF box) {
    QPainterPath shape;
    shape.addEllipse(box.normalized());
    draw(shape, true, true);
}

QPainterPath MetafileCanvas::curvePath(Curve kind, QRectF box, QPointF start, QPointF end) const {
    box = box.normalized();
    QPainterPath shape;
    double rx = box.width() / 2, ry = box.height() / 2;
    if (!(rx > 0 && ry > 0)) return shape;
    QPointF c = box.center();
    // Where the ray from the centre through a point meets the ellipse, as the angle Qt's arcs take:
    // counterclockwise from three o'clock as seen with y growing downwards.
    auto angle = [&](QPointF p) {
        return std::atan2(-(p.y() - c.y()) / ry, (p.x() - c.x()) / rx) * 180 / std::numbers::pi;
    };
    double from = angle(start), sweep = std::fmod(angle(end) - from + 720, 360);
    if (sweep < 1e-9) sweep = 360;
    // Counterclockwise on the device, unless the file asks otherwise; a mapping that turns y over
    // turns the direction over with it.
    bool flipped = toImage().determinant() < 0;
    if (dc_.clockwise != flipped) sweep -= 360;
    if (kind == Curve::Pie)
        shape.moveTo(c);
    else
        shape.arcMoveTo(box, from);
    shape.arcTo(box, from, sweep);
    if (kind != Curve::Arc) shape.closeSubpath();
    return shape;
}

void MetafileCanvas::curve(Curve kind, QRectF box, QPointF start, QPointF end, bool fromPosition) {
    QPainterPath shape = curvePath(kind, box, start, end);
    if (fromPosition) {
        QPainterPath joined;
        joined.moveTo(dc_.position);
        joined.connectPath(shape);
        shape = joined;
        dc_.position = shape.currentPosition();
    }
    draw(shape, kind != Curve::Arc, true);
}

void MetafileCanvas::setPixel(QPointF at, QColor colour) {
    if (!prepare()) return;
    QPointF p = toImage().map(at);
    if (std::isfinite(p.x()) && std::isfinite(p.y()))
        painter_.fillRect(QRectF(std::floor(p.x()), std::floor(p.y()), 1, 1), colour);
}

// ---- paths and clipping

void MetafileCanvas::beginPath() {
    path_ = QPainterPath();
    pathOpen_ = true;
}

void MetafileCanvas::abortPath() {
    path_ = QPainterPath();
    pathOpen_ = false;
}

void MetafileCanvas::closeFigure() {
    if (pathOpen_) path_.closeSubpath();
}

void MetafileCanvas::fillPath(bool fill, bool stroke) {
    pathOpen_ = false;
    QPainterPath shape = std::exchange(path_, QPainterPath());
    drawOnImage(shape, fill, stroke);
}

void MetafileCanvas::selectClipPath(int mode) {
    pathOpen_ = false;
    combineClip(std::exchange(path_, QPainterPath()), mode);
}

void MetafileCanvas::clipToDeviceRectangles(const std::vector<QRectF>& rectangles, int mode) {
    QPainterPath shape;
    for (const QRectF& r : rectangles)
        shape.addPolygon(deviceToImage_.map(QPolygonF(r.normalized())));
    combineClip(shape, mode);
}

void MetafileCanvas::combineClip(QPainterPath shape, int mode) {
    shape = bounded(shape, true);
    shape.setFillRule(dc_.winding ? Qt::WindingFill : Qt::OddEvenFill);
    QPainterPath whole;
    whole.addRect(image_.rect());
    QPainterPath now = dc_.clip.value_or(whole);
    switch (mode) {
    case 1:
        dc_.clip = now.intersected(shape);
        break; // RGN_AND
    case 2:
        dc_.clip = now.united(shape);
        break; // RGN_OR
    case 3:
        dc_.clip = now.united(shape).subtracted(now.intersected(shape));
        break;
    case 4:
        dc_.clip = now.subtracted(shape);
        break; // RGN_DIFF
    default:
        dc_.clip = shape;
        break; // RGN_COPY
    }
}

void MetafileCanvas::intersectClip(QRectF box) {
    QPainterPath shape;
    shape.addPolygon(toImage().map(QPolygonF(box.normalized())));
    shape = bounded(shape, true);
    dc_.clip = dc_.clip ? dc_.clip->intersected(shape) : shape;
}

void MetafileCanvas::excludeClip(QRectF box) {
    QPainterPath shape, whole;
    shape.addPolygon(toImage().map(QPolygonF(box.normalized())));
    whole.addRect(image_.rect());
    dc_.clip = dc_.clip.value_or(whole).subtracted(bounded(shape, true));
}

void MetafileCanvas::resetClip() {
    dc_.clip.reset();
}

} // namespace kd2
