// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "pictures/metafile_canvas.h"

#include "pictures/shape_bounds.h"

#include <cmath>
#include <numbers>

namespace kd2 {

// Turns drawing, path and clip records into painter paths in the picture's own pixels. Shape
// methods build a path in logical coordinates and hand it to draw, which maps it and either adds
// it to the open path or paints it through drawOnImage. beginPath starts gathering; fillPath and
// selectClipPath stop it and use up what was gathered. Clip methods keep their result in dc_.clip,
// where no value stands for the whole picture. Shapes are cut to a limit around the picture before
// they are painted or join the clip.
QPainterPath MetafileCanvas::bounded(const QPainterPath& shape, bool closed) const {
    // A 1000 x 600 picture gets a margin of 1064 pixels on each side.
    double margin = std::max(image_.width(), image_.height()) + 64;
    QRectF limit = QRectF(image_.rect()).adjusted(-margin, -margin, margin, margin);
    return withinLimit(shape, limit, closed);
}

// Mapping comes before gathering, so a later change of the mapping leaves figures already in the
// path where they were. While a path is open, `fill` and `stroke` are ignored; fillPath brings its
// own.
void MetafileCanvas::draw(QPainterPath shape, bool fill, bool stroke) {
    shape = toImage().map(shape);
    if (pathOpen_) return appendPath(path_, shape);
    drawOnImage(shape, fill, stroke);
}

// Takes a shape already in picture pixels. The fill goes first so that the outline lies over it;
// the pen's style is masked because its higher bits hold caps and joins.
void MetafileCanvas::drawOnImage(QPainterPath shape, bool fill, bool stroke) {
    if (!prepare()) return;
    shape.setFillRule(dc_.winding ? Qt::WindingFill : Qt::OddEvenFill);
    if (fill && dc_.brush.style != BsNull) painter_.fillPath(bounded(shape, true), brush());
    if (stroke && (dc_.pen.style & 0xF) != PsNull) painter_.strokePath(bounded(shape, false), pen());
}

// The position stays in logical units while the open path takes the mapped point.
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
    // From the current position, the first point is already the end of a line; otherwise it is the
    // start and the loop begins at the second.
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
    // All polygons share one path, so where they overlap the fill rule decides, and under the
    // alternate rule an inner one becomes a hole.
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
    // Each curve takes three points and an incomplete last group is dropped: seven points without
    // the position give a start and two curves.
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
    // Capped at half the box: a corner 30 high on a box 20 high gives a radius of 10, not 15.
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
    // Written as a negation so that NaN radii are turned away along with zero ones, before angle()
    // divides by them.
    if (!(rx > 0 && ry > 0)) return shape;
    QPointF c = box.center();
    // Where the ray from the centre through a point meets the ellipse, as the angle Qt's arcs take:
    // counterclockwise from three o'clock as seen with y growing downwards.
    auto angle = [&](QPointF p) {
        // Dividing by the radii makes the ellipse a unit circle, where atan2 gives the angle the
        // arc needs.
        return std::atan2(-(p.y() - c.y()) / ry, (p.x() - c.x()) / rx) * 180 / std::numbers::pi;
    };
    // Adding 720 keeps fmod's operand positive: from 90 to 0 degrees, -90 becomes 630 and then a
    // sweep of 270.
    double from = angle(start), sweep = std::fmod(angle(end) - from + 720, 360);
    if (sweep < 1e-9) sweep = 360;
    // Counterclockwise on the device, unless the file asks otherwise; a mapping that turns y over
    // turns the direction over with it.
    bool flipped = toImage().determinant() < 0;
    // Ends on the same ray by the other way round: 270 becomes -90.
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
        // A line joins the position to the arc's start; the position then moves to the arc's end
        // on the ellipse, which need not be `end` itself.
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
    // Rounding down fills exactly one whole pixel: 3.7 lands on pixel 3.
    if (std::isfinite(p.x()) && std::isfinite(p.y()))
        painter_.fillRect(QRectF(std::floor(p.x()), std::floor(p.y()), 1, 1), colour);
}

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
    // The path is already in picture pixels; going through draw would map it a second time.
    drawOnImage(shape, fill, stroke);
}

void MetafileCanvas::selectClipPath(int mode) {
    pathOpen_ = false;
    combineClip(std::exchange(path_, QPainterPath()), mode);
}

void MetafileCanvas::clipToDeviceRectangles(const std::vector<QRectF>& rectangles, int mode) {
    QPainterPath shape;
    // Device units skip the logical mapping, so only deviceToImage_ applies, not toImage().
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
        // RGN_XOR: the union less the overlap, which leaves what lies in just one of the two.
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
    // Mapped as a polygon, the box keeps its slant under a turned world transform.
    shape.addPolygon(toImage().map(QPolygonF(box.normalized())));
    shape = bounded(shape, true);
    dc_.clip = dc_.clip ? dc_.clip->intersected(shape) : shape;
}

void MetafileCanvas::excludeClip(QRectF box) {
    QPainterPath shape, whole;
    shape.addPolygon(toImage().map(QPolygonF(box.normalized())));
    whole.addRect(image_.rect());
    // With no clip set, the box is taken out of the whole picture.
    dc_.clip = dc_.clip.value_or(whole).subtracted(bounded(shape, true));
}

void MetafileCanvas::resetClip() {
    dc_.clip.reset();
}

} // namespace kd2
