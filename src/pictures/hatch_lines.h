// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <vector>

namespace kd2 {

struct PixelPoint {
    double x, y;
};
struct PixelSegment {
    PixelPoint from, to;
};

// The lines of a GDI hatch (HS_HORIZONTAL 0 to HS_DIAGCROSS 5; larger styles are taken for the
// diagonal cross, as libwmf's raster layer takes them) inside a set of polygons filled by the
// alternate rule, in the picture's pixels: lines eight pixels apart on the picture's own grid, so
// that neighbouring shapes' hatches meet. Only lines that cross the picture, `width` x `height`, are
// given, however far the polygons reach beyond it.
std::vector<PixelSegment> hatchLines(int style, const std::vector<std::vector<PixelPoint>>& polygons,
                                     double width, double height);

} // namespace kd2
