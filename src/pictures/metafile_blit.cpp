// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "pictures/metafile_canvas.h"

#include <cmath>

namespace kd2 {
namespace {

// Paints bitmaps and source-less raster operations onto the picture, turning GDI operation codes
// into QPainter composition modes. Both methods call prepare() first, which sets the clip and
// raster operation or refuses to draw, and only then set their own mode, so that it replaces the
// one prepare() chose.
constexpr std::uint32_t SrcAnd = 0x8800C6, SrcPaint = 0xEE0086, SrcInvert = 0x660046, NotSrcCopy = 0x330008,
                        Blackness = 0x000042, Whiteness = 0xFF0062, DstInvert = 0x550009,
                        PatInvert = 0x5A0049;

// Codes not listed are painted as a plain copy; Blackness and Whiteness land there too, as
// patternBlit picks their colour itself.
QPainter::CompositionMode modeOf(std::uint32_t rop) {
    switch (rop) {
    case SrcAnd:
        return QPainter::RasterOp_SourceAndDestination;
    case SrcPaint:
        return QPainter::RasterOp_SourceOrDestination;
    case SrcInvert:
    case PatInvert:
        return QPainter::RasterOp_SourceXorDestination;
    case NotSrcCopy:
        return QPainter::RasterOp_NotSource;
    case DstInvert:
        return QPainter::RasterOp_NotDestination;
    default:
        return QPainter::CompositionMode_SourceOver;
    }
}

} // namespace

void MetafileCanvas::bitmap(QRectF box, const QImage& image, QRectF source, std::uint32_t rop) {
    if (image.isNull() || !prepare()) return;
    QRectF whole(image.rect());
    source = source.normalized().intersected(whole);
    if (source.isEmpty()) source = whole;
    QTransform t = toImage();
    // The mapped corners are kept in order, since normalized() loses which way the box was turned
    // over and the mirroring below needs it.
    QPointF a = t.map(box.topLeft()), b = t.map(box.bottomRight());
    QRectF target = QRectF(a, b).normalized();
    if (!std::isfinite(target.width()) || !std::isfinite(target.height()) || target.isEmpty()) return;
    // Only the part that shows is drawn, so a bitmap stretched over a huge box costs what the
    // picture holds.
    QRectF shown = target.intersected(QRectF(image_.rect()));
    if (shown.isEmpty()) return;
    QImage part = image.copy(source.toAlignedRect());
    part = part.mirrored(b.x() < a.x(), b.y() < a.y());
    double sx = part.width() / target.width(), sy = part.height() / target.height();
    // A part 100 pixels wide over a target from -200 to 200 has sx 0.25; shown from 0 to 200, it
    // is read from 50, 50 pixels wide.
    QRectF from((shown.x() - target.x()) * sx, (shown.y() - target.y()) * sy, shown.width() * sx,
                shown.height() * sy);
    painter_.setCompositionMode(modeOf(rop));
    painter_.drawImage(shown, part, from);
}

void MetafileCanvas::patternBlit(QRectF box, std::uint32_t rop) {
    if (!prepare()) return;
    QPainterPath area;
    area.addPolygon(toImage().map(QPolygonF(box.normalized())));
    area = bounded(area, true);
    painter_.setCompositionMode(modeOf(rop));
    // The inverse ignores the source colour, so white only marks the area; a null brush, style 1,
    // paints nothing.
    if (rop == Blackness || rop == Whiteness)
        painter_.fillPath(area, rop == Blackness ? Qt::black : Qt::white);
    else if (rop == DstInvert)
        painter_.fillPath(area, Qt::white);
    else if (dc_.brush.style != 1)
        painter_.fillPath(area, brush());
}

} // namespace kd2
