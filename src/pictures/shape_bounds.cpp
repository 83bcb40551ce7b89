// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "pictures/shape_bounds.h"

#include <QPolygonF>

#include <cmath>

namespace kd2 {
namespace {

bool finite(const QRectF& r) {
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) &&
           std::isfinite(r.height());
}

// One edge of the limit: which side of it is inside, and where a segment crosses it.
struct Edge {
    int axis;     // 0 for x, 1 for y
    double value; // the line x = value or y = value
    bool below;   // inside is where the coordinate is below the value
    bool inside(QPointF p) const {
        double v = axis ? p.y() : p.x();
        return below ? v <= value : v >= value;
    }
    QPointF crossing(QPointF a, QPointF b) const {
        double av = axis ? a.y() : a.x(), bv = axis ? b.y() : b.x();
        double t = (value - av) / (bv - av);
        return a + (b - a) * t;
    }
};

// Sutherland and Hodgman: the polygon cut to each edge of the limit in turn.
QPolygonF clipPolygon(QPolygonF polygon, const QRectF& limit) {
    const Edge edges[] = {{0, limit.left(), false},
                          {0, limit.right(), true},
                          {1, limit.top(), false},
                          {1, limit.bottom(), true}};
    for (const Edge& e : edges) {
        QPolygonF out;
        for (qsizetype i = 0; i < polygon.size(); ++i) {
            QPointF a = polygon[i], b = polygon[(i + 1) % polygon.size()];
            if (e.inside(a)) out.push_back(a);
            if (e.inside(a) != e.inside(b)) out.push_back(e.crossing(a, b));
        }
        polygon = std::move(out);
    }
    return polygon;
}

// Liang and Barsky: the part of the segment inside the limit, if any.
bool clipSegment(QPointF& a, QPointF& b, const QRectF& limit) {
    double t0 = 0, t1 = 1, dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x() - limit.left(), limit.right() - a.x(), a.y() - limit.top(),
                        limit.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    QPointF from = a + QPointF(dx, dy) * t0, to = a + QPointF(dx, dy) * t1;
    a = from, b = to;
    return true;
}

} // namespace

QPainterPath withinLimit(const QPainterPath& shape, const QRectF& limit, bool closed) {
    QRectF box = shape.controlPointRect();
    if (!finite(box)) return {};
    if (limit.contains(box)) return shape;
    QPainterPath out;
    out.setFillRule(shape.fillRule());
    for (const QPolygonF& polygon : shape.toSubpathPolygons()) {
        if (closed) {
            QPolygonF cut = clipPolygon(polygon, limit);
            if (cut.size() < 3) continue;
            out.addPolygon(cut);
            out.closeSubpath();
            continue;
        }
        for (qsizetype i = 0; i + 1 < polygon.size(); ++i) {
            QPointF a = polygon[i], b = polygon[i + 1];
            if (!clipSegment(a, b, limit)) continue;
            if (out.elementCount() == 0 || out.currentPosition() != a) out.moveTo(a);
            out.lineTo(b);
        }
    }
    return out;
}

void appendPath(QPainterPath& path, const QPainterPath& more) {
    for (int i = 0; i < more.elementCount(); ++i) {
        QPainterPath::Element e = more.elementAt(i);
        if (e.isMoveTo()) {
            bool continues = i == 0 && path.elementCount() > 0 && path.currentPosition() == QPointF(e);
            if (!continues) path.moveTo(e);
        } else if (e.isLineTo()) {
            path.lineTo(e);
        } else if (e.isCurveTo() && i + 2 < more.elementCount()) {
            path.cubicTo(e, more.elementAt(i + 1), more.elementAt(i + 2));
            i += 2;
        }
    }
}

} // namespace kd2
