// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "pictures/emf_records.h"

#include "pictures/device_bitmap.h"

namespace kd2::emf {

// Reads the fields of enhanced metafile records and makes points, shapes, pens, brushes, fonts and
// images of them. Offsets count from the record's start, its 8 bytes of type and size included.
// The small readers for a colour, a point or a box serve the larger ones, which either return an
// object or hand the finished drawing to the canvas. A count that comes from the record is tested
// with `fits` before a loop runs over it, so a false one costs neither time nor memory.
QColor colourAt(const RecordBytes& r, std::size_t at) {
    return QColor(r.u8(at), r.u8(at + 1), r.u8(at + 2));
}
QPointF pointAt(const RecordBytes& r, std::size_t at) {
    return QPointF(r.s32(at), r.s32(at + 4));
}
// A RECTL: left, top, right, bottom.
QRectF boxAt(const RecordBytes& r, std::size_t at) {
    return QRectF(pointAt(r, at), pointAt(r, at + 8));
}

// `count` points from `at`, of 32-bit coordinates or, `narrow`, 16-bit ones.
QPolygonF pointsAt(const RecordBytes& r, std::size_t at, std::uint64_t count, bool narrow) {
    QPolygonF points;
    std::size_t each = narrow ? 4 : 8;
    // Tested before reserve, which would otherwise ask for memory for as many points as the record
    // claims, up to four thousand million.
    if (!r.fits(at, count, each)) return points;
    points.reserve(qsizetype(count));
    for (std::size_t i = 0; i < count; ++i, at += each)
        points.push_back(narrow ? QPointF(r.s16(at), r.s16(at + 2)) : pointAt(r, at));
    return points;
}

// A record of points: its bounds, the count and the points.
QPolygonF points(const RecordBytes& r, bool narrow) {
    // The bounds fill 8 to 24 and are not used.
    return pointsAt(r, 28, r.u32(24), narrow);
}

// A record of polygons: its bounds, their number, the number of all points, each one's count and
// the points. Counts that do not add up to the points the record holds give nothing.
std::vector<QPolygonF> polygons(const RecordBytes& r, bool narrow) {
    std::uint32_t n = r.u32(24), total = r.u32(28);
    std::vector<QPolygonF> out;
    if (!r.fits(32, n, 4)) return out;
    std::size_t at = 32 + std::size_t(n) * 4;
    // Summed in 64 bits: two counts of 0x80000000 would come to 0 in 32 bits and pass the test
    // below.
    std::uint64_t sum = 0;
    for (std::uint32_t i = 0; i < n; ++i)
        sum += r.u32(32 + 4 * std::size_t(i));
    // The counts may use fewer points than the total, and the rest are left out; they may not use
    // more.
    if (sum > total || !r.fits(at, total, narrow ? 4 : 8)) return out;
    for (std::uint32_t i = 0; i < n; ++i) {
        std::uint32_t count = r.u32(32 + 4 * std::size_t(i));
        out.push_back(pointsAt(r, at, count, narrow));
        // With two polygons of 3 and 4 narrow points, the first starts at 32 + 8 = 40 and the
        // second at 40 + 12 = 52.
        at += std::size_t(count) * (narrow ? 4 : 8);
    }
    return out;
}

// At `infoAt` lie four numbers: offset and size of the header with its colours, then offset and
// size of the bits. An empty header means no bitmap and gives a null image.
QImage bitmapAt(const RecordBytes& r, std::size_t infoAt) {
    std::uint32_t offInfo = r.u32(infoAt), infoSize = r.u32(infoAt + 4);
    std::uint32_t offBits = r.u32(infoAt + 8), bitsSize = r.u32(infoAt + 12);
    if (!r.fits(offInfo, infoSize, 1) || !r.fits(offBits, bitsSize, 1) || infoSize == 0) return {};
    return deviceBitmap(r.slice(offInfo, infoSize), r.slice(offBits, bitsSize));
}

// The part of a bitmap a record takes: rows counted from its bottom when it is stored bottom up.
QRectF sourceOf(const RecordBytes& r, std::size_t infoAt, const QImage& image, QRectF source) {
    std::uint32_t offInfo = r.u32(infoAt);
    // A positive height means bottom up; a header shorter than 40 bytes is taken as bottom up
    // without looking at its height.
    bool bottomUp = r.u32(offInfo) >= 40 ? r.s32(offInfo + 8) > 0 : true;
    // The decoded image counts its rows from the top. Of 100 rows, a source at 10 with height 20
    // ends at 30 from the bottom, so it starts at row 70 from the top.
    if (bottomUp) source.moveTop(image.height() - source.bottom());
    return source;
}

QTransform transformAt(const RecordBytes& r, std::size_t at) {
    return QTransform(r.f32(at), r.f32(at + 4), r.f32(at + 8), r.f32(at + 12), r.f32(at + 16),
                      r.f32(at + 20));
}

MetafilePen extendedPen(const RecordBytes& r) {
    MetafilePen pen;
    std::uint32_t style = r.u32(28);
    pen.style = int(style & 0xFFFF);
    // The bits 0xF0000 hold the pen's type and the low 16 its line style, caps and joins. 0x10207
    // gives style 0x0207 and a pen that keeps its own width; a cosmetic one gets width 0.
    pen.cosmetic = (style & 0xF0000) == 0;
    pen.width = pen.cosmetic ? 0 : r.u32(32);
    pen.colour = colourAt(r, 40);
    if (r.u32(36) == 1) pen.style = 5; // a hollow brush draws nothing
    std::uint32_t dashes = r.u32(48);
    // Line style 7 brings its own dash lengths. At most 64 are taken, but all that the record
    // claims must fit in it.
    if ((style & 0xF) == 7 && r.fits(52, dashes, 4))
        for (std::uint32_t i = 0; i < dashes && i < 64; ++i)
            pen.dashes.push_back(r.u32(52 + 4 * std::size_t(i)));
    return pen;
}

MetafileFont fontAt(const RecordBytes& r, std::size_t at) {
    MetafileFont font;
    font.height = r.s32(at);
    font.escapement = r.s32(at + 8);
    font.weight = r.s32(at + 16);
    font.italic = r.u8(at + 20), font.underline = r.u8(at + 21), font.strikeOut = r.u8(at + 22);
    font.charset = r.u8(at + 23);
    // The name holds up to 32 UTF-16 units and ends at the first zero; a name that fills all 32
    // has none.
    for (std::size_t i = 0; i < 32 && r.u16(at + 28 + 2 * i); ++i)
        font.face += QChar(r.u16(at + 28 + 2 * i));
    return font;
}

void text(const RecordBytes& r, MetafileCanvas& canvas, bool wide) {
    std::uint32_t count = r.u32(44), offString = r.u32(48), options = r.u32(52);
    constexpr std::uint32_t Opaque = 2, NoRectangle = 0x100;
    // Without a rectangle its 16 bytes are missing, and the offset of the advances moves up from
    // 72 to 56.
    std::size_t dxAt = options & NoRectangle ? 56 : 72;
    std::uint32_t offDx = r.u32(dxAt);
    if (!r.fits(offString, count, wide ? 2 : 1)) return;
    QString string;
    // Bytes have a meaning only in a character set, so they are read in that of the font selected
    // at this moment.
    if (!wide) string = metafileText(r.slice(offString, count), canvas.dc().font.charset);
    for (std::size_t i = 0; wide && i < count; ++i)
        string += QChar(r.u16(offString + 2 * i));
    std::vector<double> advances;
    // The advances are taken whole or not at all: if they do not fit, the canvas gets an empty
    // list and the text is still drawn.
    if (offDx && r.fits(offDx, count, 4))
        for (std::size_t i = 0; i < count; ++i)
            advances.push_back(r.s32(offDx + 4 * i));
    // The box is read in either case, but counts as a background only if the record has a
    // rectangle; otherwise other fields lie at 56.
    canvas.text(pointAt(r, 36), string, advances, (options & Opaque) && !(options & NoRectangle),
                boxAt(r, 56));
}

void clipRegion(const RecordBytes& r, MetafileCanvas& canvas) {
    std::uint32_t size = r.u32(8), mode = r.u32(12);
    if (size < 32) {
        if (mode == 5) canvas.resetClip(); // RGN_COPY of no region
        return;
    }
    // The region starts at 16 with a header of 32 bytes, its count 8 bytes in. The rectangles
    // follow at 48, each 16 bytes long.
    std::uint32_t count = r.u32(16 + 8);
    if (!r.fits(16 + 32, count, 16)) return;
    std::vector<QRectF> rectangles;
    for (std::size_t i = 0; i < count; ++i)
        rectangles.push_back(boxAt(r, 48 + 16 * i));
    canvas.clipToDeviceRectangles(rectangles, int(mode));
}

void blit(const RecordBytes& r, MetafileCanvas& canvas, bool stretched) {
    QRectF box(pointAt(r, 24), QSizeF(r.s32(32), r.s32(36)));
    std::uint32_t rop = r.u32(40);
    // The size of the bitmap's header, at 84 + 4. Zero means the record has no source and only the
    // brush and the raster operation paint the box.
    if (r.u32(88) == 0) return canvas.patternBlit(box, rop);
    QImage image = bitmapAt(r, 84);
    // Only the stretching record has a source size at 100; in the other one it is the target's.
    QSizeF size = stretched ? QSizeF(r.s32(100), r.s32(104)) : box.size();
    canvas.bitmap(box, image, QRectF(pointAt(r, 44), size), rop);
}

void stretchDibits(const RecordBytes& r, MetafileCanvas& canvas) {
    QImage image = bitmapAt(r, 48);
    QRectF source(pointAt(r, 32), QSizeF(r.s32(40), r.s32(44)));
    QRectF box(pointAt(r, 24), QSizeF(r.s32(72), r.s32(76)));
    canvas.bitmap(box, image, sourceOf(r, 48, image, source), r.u32(68));
}

void setDibits(const RecordBytes& r, MetafileCanvas& canvas) {
    QImage image = bitmapAt(r, 48);
    QRectF source(pointAt(r, 32), QSizeF(r.s32(40), r.s32(44)));
    // The record has no target size and no raster operation: the source's size serves for both,
    // and 0xCC0020 is the plain copy.
    canvas.bitmap(QRectF(pointAt(r, 24), source.size()), image, sourceOf(r, 48, image, source), 0xCC0020);
}

MetafileBrush patternBrush(const RecordBytes& r) {
    MetafileBrush brush;
    brush.style = 5;
    brush.pattern = bitmapAt(r, 16);
    // A bitmap that does not read leaves a solid black brush, so the shapes filled with it still
    // show.
    if (brush.pattern.isNull()) brush.style = 0, brush.colour = Qt::black;
    return brush;
}

} // namespace kd2::emf
