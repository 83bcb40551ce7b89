// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "pictures/wmf_hatches.h"

#include "pictures/hatch_lines.h"

#include <libwmf/defs.h>
#include <libwmf/gd.h>
#include <libwmf/ipa.h>

#include <functional>
#include <vector>

namespace kd2 {
namespace {

// Swaps three entries of a libwmf function table for wrappers and keeps the replaced ones in
// file-wide pointers, so a wrapper can still pass its shape on to the layer. Each wrapper gathers
// its record's corners into lists and gives them to fill(), which decides from the brush and
// background mode who draws what. Hatch lines are worked out in pixels, so Grid converts the
// corners to pixels and the line ends back to device units.
wmfFunctionReference* functions(wmfAPI* api) {
    return static_cast<wmfFunctionReference*>(api->function_reference);
}

// The layer's own entries.
void (*layerPolygon)(wmfAPI*, wmfPolyLine_t*) = nullptr;
void (*layerPolygons)(wmfAPI*, wmfPolyPoly_t*) = nullptr;
void (*layerRectangle)(wmfAPI*, wmfDrawRectangle_t*) = nullptr;

// A missing context or brush counts as no hatch, so such a shape goes to the layer unchanged.
bool transparentHatch(const wmfDC* dc) {
    return dc && dc->brush && dc->brush->lbStyle == BS_HATCHED && dc->bgmode == TRANSPARENT;
}

// The layer's device units against the picture's pixels.
struct Grid {
    double left, top, unitsX, unitsY; // units a pixel
    // A box from 0 to 200 drawn 100 pixels wide gives 2 units a pixel: unit 50 becomes pixel 25,
    // and pixel 25 becomes unit 50 again.
    explicit Grid(const wmf_gd_t* gd)
        : left(gd->bbox.TL.x), top(gd->bbox.TL.y), unitsX((gd->bbox.BR.x - gd->bbox.TL.x) / gd->width),
          unitsY((gd->bbox.BR.y - gd->bbox.TL.y) / gd->height) {}
    PixelPoint pixel(wmfD_Coord u) const { return {(u.x - left) / unitsX, (u.y - top) / unitsY}; }
    wmfD_Coord units(PixelPoint p) const { return {float(left + p.x * unitsX), float(top + p.y * unitsY)}; }
};

// The hatch's lines, each with a pen one pixel wide in the brush's colour.
void drawHatch(wmfAPI* api, wmfDC* dc, const std::vector<std::vector<wmfD_Coord>>& shape) {
    const wmf_gd_t* gd = WMF_GD_GetData(api);
    Grid grid(gd);
    // Written as a negation so that a NaN, as from an empty box over zero pixels, is refused too.
    if (!(grid.unitsX > 0 && grid.unitsY > 0)) return;
    std::vector<std::vector<PixelPoint>> polygons;
    for (const auto& points : shape) {
        polygons.emplace_back();
        for (wmfD_Coord u : points)
            polygons.back().push_back(grid.pixel(u));
    }
    wmfPen line{PS_SOLID, grid.unitsX, grid.unitsY, dc->brush->lbColor};
    wmfPen* pen = dc->pen;
    // The line entry takes its pen from the context. This one lives on the stack, so the old
    // pointer must be back before the function returns.
    dc->pen = &line;
    for (const PixelSegment& s : hatchLines(dc->brush->lbHatch, polygons, gd->width, gd->height)) {
        wmfDrawLine_t segment{dc, grid.units(s.from), grid.units(s.to)};
        functions(api)->draw_line(api, &segment);
    }
    dc->pen = pen;
}

// Draws the shape as the layer does, or, for a hatch on a transparent background, its lines and
// then the layer's outline without a fill.
void fill(wmfAPI* api, wmfDC* dc, const std::vector<std::vector<wmfD_Coord>>& shape,
          const std::function<void()>& layer) {
    if (!transparentHatch(dc)) return layer();
    drawHatch(api, dc, shape);
    wmfBrush* brush = dc->brush;
    // The style is changed in a copy because the context only points at its brush; the copy must
    // outlive the layer's call and be swapped out after it.
    wmfBrush hollow = *brush;
    hollow.lbStyle = BS_NULL;
    dc->brush = &hollow;
    layer();
    dc->brush = brush;
}

void drawPolygon(wmfAPI* api, wmfPolyLine_t* polygon) {
    fill(api, polygon->dc, {{polygon->pt, polygon->pt + polygon->count}},
         [&] { layerPolygon(api, polygon); });
}

void drawPolygons(wmfAPI* api, wmfPolyPoly_t* polygons) {
    std::vector<std::vector<wmfD_Coord>> shape;
    // All polygons go into one shape, so their hatch is computed in a single pass.
    for (U16 i = 0; i < polygons->npoly; ++i)
        shape.emplace_back(polygons->pt[i], polygons->pt[i] + polygons->count[i]);
    fill(api, polygons->dc, shape, [&] { layerPolygons(api, polygons); });
}

void drawRectangle(wmfAPI* api, wmfDrawRectangle_t* r) {
    // Corners run round the rectangle: (1,2) and (5,8) give (1,2), (5,2), (5,8), (1,8).
    std::vector<wmfD_Coord> corners{r->TL, {r->BR.x, r->TL.y}, r->BR, {r->TL.x, r->BR.y}};
    fill(api, r->dc, {corners}, [&] { layerRectangle(api, r); });
}

} // namespace

void keepHatchGapsTransparent(wmfAPI* api) {
    wmfFunctionReference* f = functions(api);
    layerPolygon = f->draw_polygon;
    layerPolygons = f->draw_polypolygon;
    layerRectangle = f->draw_rectangle;
    f->draw_polygon = drawPolygon;
    // The raster layer has no polygon set entry: the player then joins the set into one polygon for
    // the polygon entry, which is mended above. Wrapping the missing entry would call nothing.
    if (layerPolygons) f->draw_polypolygon = drawPolygons;
    f->draw_rectangle = drawRectangle;
}

} // namespace kd2
