// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "pictures/hatch_lines.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace kd2 {
namespace {

constexpr double Spacing = 8;

// A family of parallel lines: the points p with normal . p = Spacing * k + phase, the lines that run
// through the middles of the pixels.
struct Normal {
    double x, y;
};

std::vector<Normal> familiesOf(int style) {
    const Normal across{0, 1}, down{1, 0}, falling{-1, 1}, rising{1, 1};
    switch (style) {
    case 0:
        return {across};
    case 1:
        return {down};
    case 2:
        return {falling};
    case 3:
        return {rising};
    case 4:
        return {across, down};
    default:
        return {falling, rising};
    }
}

double along(Normal n, PixelPoint p) {
    return n.x * p.x + n.y * p.y;
}

// Where the line normal . p = c crosses the polygons' edges, as distances along the line; an edge
// that ends on the line counts at one end only.
std::vector<double> crossings(Normal n, double c, const std::vector<std::vector<PixelPoint>>& polygons) {
    std::vector<double> at;
    Normal direction{-n.y, n.x};
    for (const auto& polygon : polygons)
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            PixelPoint a = polygon[i], b = polygon[(i + 1) % polygon.size()];
            double da = along(n, a) - c, db = along(n, b) - c;
            if ((da < 0) == (db < 0)) continue;
            double s = da / (da - db);
            PixelPoint p{a.x + s * (b.x - a.x), a.y + s * (b.y - a.y)};
            at.push_back(along(direction, p));
        }
    std::sort(at.begin(), at.end());
    return at;
}

// The point of the line normal . p = c that lies `t` along it.
PixelPoint pointOn(Normal n, double c, double t) {
    double square = n.x * n.x + n.y * n.y;
    return {(c * n.x - t * n.y) / square, (c * n.y + t * n.x) / square};
}

struct Range {
    double low = std::numeric_limits<double>::max(), high = std::numeric_limits<double>::lowest();
    void add(double v) { low = std::min(low, v), high = std::max(high, v); }
};

void addFamily(std::vector<PixelSegment>& lines, Normal n,
               const std::vector<std::vector<PixelPoint>>& polygons, double width, double height) {
    Range shape, picture;
    for (const auto& polygon : polygons)
        for (PixelPoint p : polygon)
            shape.add(along(n, p));
    for (PixelPoint corner :
         {PixelPoint{0, 0}, PixelPoint{width, 0}, PixelPoint{0, height}, PixelPoint{width, height}})
        picture.add(along(n, corner));
    double low = std::max(shape.low, picture.low), high = std::min(shape.high, picture.high);
    if (!std::isfinite(low) || !std::isfinite(high)) return;
    double phase = along(n, {0.5, 0.5});
    for (double c = std::ceil((low - phase) / Spacing) * Spacing + phase; c <= high; c += Spacing) {
        std::vector<double> at = crossings(n, c, polygons);
        for (std::size_t i = 0; i + 1 < at.size(); i += 2)
            lines.push_back({pointOn(n, c, at[i]), pointOn(n, c, at[i + 1])});
    }
}

} // namespace

std::vector<PixelSegment> hatchLines(int style, const std::vector<std::vector<PixelPoint>>& polygons,
                                     double width, double height) {
    std::vector<PixelSegment> lines;
    for (Normal n : familiesOf(style))
        addFamily(lines, n, polygons, width, height);
    return lines;
}

} // namespace kd2
