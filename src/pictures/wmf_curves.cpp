// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "pictures/wmf_curves.h"

#include <libwmf/gd.h>
#include <libwmf/ipa.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace kd2 {
namespace {

constexpr double Pi = 3.14159265358979323846, Turn = 2 * Pi;
// How far, in pixels, a traced side may stray inside the true curve.
constexpr double Tolerance = 0.25;
constexpr int FewestSteps = 8, MostSteps = 4096;

wmfFunctionReference* functions(wmfAPI* api) {
    return static_cast<wmfFunctionReference*>(api->function_reference);
}

// The layer's own rectangle, for the rectangles that have square corners.
void (*squareRectangle)(wmfAPI*, wmfDrawRectangle_t*) = nullptr;

// An axis-aligned ellipse in the layer's device units, whose y runs down the picture, so the
// parameter t of (cx + rx cos t, cy + ry sin t) grows clockwise on the picture.
struct Ellipse {
    double cx, cy, rx, ry;
};

Ellipse ellipseIn(wmfD_Coord a, wmfD_Coord b) {
    return {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0, std::abs(b.x - a.x) / 2.0, std::abs(b.y - a.y) / 2.0};
}

// Steps of a whole turn that keep every side within the tolerance of the curve at the picture's
// scale, so a small circle costs few points and a large one stays round.
int stepsPerTurn(wmfAPI* api, const Ellipse& e) {
    const wmf_gd_t* gd = WMF_GD_GetData(api);
    double units = std::max(gd->bbox.BR.x - gd->bbox.TL.x, gd->bbox.BR.y - gd->bbox.TL.y);
    double pixels = units > 0 ? std::max(e.rx, e.ry) * std::max(gd->width, gd->height) / units : 0;
    if (pixels <= 2 * Tolerance) return FewestSteps;
    return std::clamp(int(std::ceil(Pi / std::acos(1 - Tolerance / pixels))), FewestSteps, MostSteps);
}

// Appends the curve from parameter `from` clockwise through `sweep`, both ends included.
void trace(std::vector<wmfD_Coord>& points, const Ellipse& e, double from, double sweep, int perTurn) {
    int steps = std::max(2, int(std::ceil(perTurn * sweep / Turn)));
    for (int i = 0; i <= steps; ++i) {
        double t = from + sweep * i / steps;
        points.push_back({float(e.cx + e.rx * std::cos(t)), float(e.cy + e.ry * std::sin(t))});
    }
}

// The parameter where the ray from the centre through `offset` (taken from the centre) meets the
// ellipse.
double parameterOf(const Ellipse& e, wmfD_Coord offset) {
    return std::atan2(offset.y * e.rx, offset.x * e.ry);
}

// The part of the ellipse between the record's two radials. GDI turns counterclockwise from the
// first radial to the second; libwmf hands the second as `start` and the first as `end`, so the
// part runs clockwise from `start` to `end`. Radials that coincide give the whole ellipse.
std::vector<wmfD_Coord> arcOf(wmfAPI* api, const wmfDrawArc_t& arc) {
    Ellipse e = ellipseIn(arc.TL, arc.BR);
    double from = parameterOf(e, arc.start);
    double sweep = std::fmod(parameterOf(e, arc.end) - from, Turn);
    if (sweep <= 0) sweep += Turn;
    std::vector<wmfD_Coord> points;
    trace(points, e, from, sweep, stepsPerTurn(api, e));
    return points;
}

void drawPolygon(wmfAPI* api, wmfDC* dc, std::vector<wmfD_Coord>& points) {
    if (points.size() < 3 || points.size() > 0xffff) return;
    wmfPolyLine_t polygon{dc, points.data(), static_cast<U16>(points.size())};
    functions(api)->draw_polygon(api, &polygon);
}

void drawEllipse(wmfAPI* api, wmfDrawArc_t* arc) {
    Ellipse e = ellipseIn(arc->TL, arc->BR);
    int steps = stepsPerTurn(api, e);
    std::vector<wmfD_Coord> points;
    trace(points, e, 0, Turn * (steps - 1) / steps, steps);
    drawPolygon(api, arc->dc, points);
}

void drawPie(wmfAPI* api, wmfDrawArc_t* arc) {
    std::vector<wmfD_Coord> points = arcOf(api, *arc);
    wmfD_Coord centre{(arc->TL.x + arc->BR.x) / 2, (arc->TL.y + arc->BR.y) / 2};
    points.push_back(centre);
    drawPolygon(api, arc->dc, points);
}

void drawChord(wmfAPI* api, wmfDrawArc_t* arc) {
    std::vector<wmfD_Coord> points = arcOf(api, *arc);
    drawPolygon(api, arc->dc, points);
}

void drawArc(wmfAPI* api, wmfDrawArc_t* arc) {
    std::vector<wmfD_Coord> points = arcOf(api, *arc);
    if (points.size() > 0xffff) return;
    wmfPolyLine_t line{arc->dc, points.data(), static_cast<U16>(points.size())};
    functions(api)->poly_line(api, &line);
}

// A rounded rectangle's corners are the quarters of an ellipse `width` x `height` set in them.
void drawRectangle(wmfAPI* api, wmfDrawRectangle_t* r) {
    if (r->width <= 0 || r->height <= 0) return squareRectangle(api, r);
    double left = std::min(r->TL.x, r->BR.x), right = std::max(r->TL.x, r->BR.x);
    double top = std::min(r->TL.y, r->BR.y), bottom = std::max(r->TL.y, r->BR.y);
    double rx = std::min<double>(r->width / 2, (right - left) / 2);
    double ry = std::min<double>(r->height / 2, (bottom - top) / 2);
    const Ellipse corners[] = {{left + rx, top + ry, rx, ry},
                               {right - rx, top + ry, rx, ry},
                               {right - rx, bottom - ry, rx, ry},
                               {left + rx, bottom - ry, rx, ry}};
    int steps = stepsPerTurn(api, corners[0]);
    std::vector<wmfD_Coord> points;
    for (int i = 0; i < 4; ++i) // from the left side's top clockwise: each corner a quarter turn on
        trace(points, corners[i], Pi + i * Pi / 2, Pi / 2, steps);
    drawPolygon(api, r->dc, points);
}

} // namespace

void traceCurvesAsPolygons(wmfAPI* api) {
    wmfFunctionReference* f = functions(api);
    squareRectangle = f->draw_rectangle;
    f->draw_ellipse = drawEllipse;
    f->draw_pie = drawPie;
    f->draw_chord = drawChord;
    f->draw_arc = drawArc;
    f->draw_rectangle = drawRectangle;
}

} // namespace kd2
