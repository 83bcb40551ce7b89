// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "pictures/metafile_canvas.h"

#include <algorithm>

namespace kd2 {
namespace {

// A number outside 0 to 4 gives the diagonal cross, so an unknown hatch still fills with a
// pattern.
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
    // Qt measures dashes in pen widths, which are pixels here because pen() asks for these only
    // when the pen is about a pixel wide. The default also serves style 7 when the record brought
    // no dashes of its own.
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

// The style packs three fields: dashes in the low four bits, the cap from bit 8 and the join from
// bit 12. 0x1201 is thus dash style 1, a flat cap and a bevel join. The width follows the mapping
// in force at the call.
QPen MetafileCanvas::pen() const {
    const MetafilePen& p = dc_.pen;
    int style = p.style & 0xF;
    if (style == PsNull) return Qt::NoPen;
    // A width of 0 becomes a line of one pixel. With 1.0 as the first argument, a product that is
    // not a number also gives 1.
    double width = std::max(1.0, p.width * pixelsPerUnit());
    // A pen far wider than the picture covers it as well as one as wide as it does.
    width = std::min(width, 4.0 * std::max(image_.width(), image_.height()) + 16);
    QPen pen(p.colour, width);
    static const Qt::PenCapStyle caps[] = {Qt::RoundCap, Qt::SquareCap, Qt::FlatCap};
    static const Qt::PenJoinStyle joins[] = {Qt::RoundJoin, Qt::BevelJoin, Qt::MiterJoin};
    // The field can hold up to 15 and the table has three entries, so larger values take the last.
    pen.setCapStyle(caps[std::min((p.style >> 8) & 0xF, 2)]);
    pen.setJoinStyle(joins[std::min((p.style >> 12) & 0xF, 2)]);
    bool dashed = (style >= 1 && style <= 4) || style == 7 || style == 8;
    if (!dashed || (p.cosmetic && width > 1.5)) return pen;
    if (style == 7 && !p.dashes.empty()) {
        QList<qreal> pattern;
        // Dashes come in logical units and Qt wants multiples of the pen's width: 10 units at 2
        // pixels a unit with a pen of 4 pixels give 5.
        for (double d : p.dashes)
            pattern.push_back(std::max(0.1, d * pixelsPerUnit() / width));
        // Qt needs pairs of dash and gap, so 4, 2, 1 becomes 4, 2, 1, 1.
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

// Brings the painter in line with dc_ before anything is drawn; false tells the caller to draw
// nothing. As the clip and modes are set anew from dc_, restore() need not touch the painter.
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

} // namespace kd2
