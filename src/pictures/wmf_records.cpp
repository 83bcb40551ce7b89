// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "pictures/wmf_records.h"

#include "pictures/device_bitmap.h"

namespace kd2::wmf {

// Windows metafile records hold 16-bit words; their points and rectangles mostly from the last
// coordinate to the first.
QColor colourAt(const RecordBytes& r, std::size_t at) {
    return QColor(r.u8(at), r.u8(at + 1), r.u8(at + 2));
}
// Takes y from the word at `at` and x from the one after it. For points stored x first, use
// pointsAt.
QPointF yx(const RecordBytes& r, std::size_t at) {
    return QPointF(r.s16(at + 2), r.s16(at));
}
// Bottom, right, top and left.
QRectF boxAt(const RecordBytes& r, std::size_t at) {
    // The later pair is the top left corner, the earlier one the bottom right: words 50, 80, 10,
    // 20 give left 20, top 10, right 80, bottom 50.
    return QRectF(yx(r, at + 4), yx(r, at));
}

QPolygonF pointsAt(const RecordBytes& r, std::size_t at, std::size_t count) {
    QPolygonF points;
    // These points hold x before y, four bytes each. When they do not all fit the record, the
    // result is empty, not a shortened outline.
    if (!r.fits(at, count, 4)) return points;
    for (std::size_t i = 0; i < count; ++i)
        points.push_back(QPointF(r.s16(at + 4 * i), r.s16(at + 4 * i + 2)));
    return points;
}

std::vector<QPolygonF> polygons(const RecordBytes& r) {
    // The polygons' point counts stand in a table from 8, and all the points follow it. With
    // counts 3 and 4, the points start at 12 and the second polygon's at 24.
    std::size_t n = r.u16(6), at = 8 + 2 * n;
    std::vector<QPolygonF> out;
    if (!r.fits(8, n, 2)) return out;
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t count = r.u16(8 + 2 * i);
        // One polygon reaching past the record discards those already read, so a caller gets all
        // of them or none.
        if (!r.fits(at, count, 4)) return {};
        out.push_back(pointsAt(r, at, count));
        at += 4 * count;
    }
    return out;
}

MetafileFont fontAt(const RecordBytes& r) {
    MetafileFont font;
    font.height = r.s16(6);
    font.escapement = r.s16(10);
    font.weight = r.s16(14);
    font.italic = r.u8(16), font.underline = r.u8(17), font.strikeOut = r.u8(18);
    font.charset = r.u8(19);
    QByteArray face;
    // A face name ends at a zero byte or after 32 bytes, so one that fills the field needs no
    // terminator.
    for (std::size_t i = 0; i < 32 && r.u8(24 + i); ++i)
        face += char(r.u8(24 + i));
    font.face = QString::fromLatin1(face);
    return font;
}

void textOut(const RecordBytes& r, MetafileCanvas& canvas) {
    std::size_t count = std::size_t(std::max<int>(0, r.s16(6)));
    if (!r.fits(8, count, 1)) return;
    // The text is padded to whole words: 5 characters take 6 bytes, which puts the position at 14.
    std::size_t after = 8 + (count + 1) / 2 * 2;
    canvas.text(yx(r, after), metafileText(r.slice(8, count), canvas.dc().font.charset), {}, false, {});
}

void extTextOut(const RecordBytes& r, MetafileCanvas& canvas) {
    std::size_t count = std::size_t(std::max<int>(0, r.s16(10)));
    std::uint16_t options = r.u16(12);
    constexpr std::uint16_t Opaque = 2, Clipped = 4;
    bool boxed = options & (Opaque | Clipped);
    // Unlike boxAt's, this rectangle is stored left, top, right, bottom. It is present only with
    // one of the two options, and its 8 bytes move the text from 14 to 22.
    QRectF box = boxed ? QRectF(QPointF(r.s16(14), r.s16(16)), QPointF(r.s16(18), r.s16(20))) : QRectF();
    std::size_t at = boxed ? 22 : 14;
    if (!r.fits(at, count, 1)) return;
    std::size_t dxAt = at + (count + 1) / 2 * 2;
    std::vector<double> advances;
    // The advances are optional: when the record ends before a full set, the canvas gets an empty
    // list.
    if (r.fits(dxAt, count, 2))
        for (std::size_t i = 0; i < count; ++i)
            advances.push_back(r.s16(dxAt + 2 * i));
    canvas.text(yx(r, 6), metafileText(r.slice(at, count), canvas.dc().font.charset), advances,
                options & Opaque, box);
}

// A bitmap stretched from `source` over `box`; rows of the source counted from its bottom, as a
// bitmap stored bottom up keeps them.
void drawBitmap(const RecordBytes& r, std::size_t dibAt, QRectF box, QRectF source, MetafileCanvas& canvas) {
    std::string_view dib = r.slice(dibAt);
    QImage image = packedDeviceBitmap(dib);
    RecordBytes header(dib);
    bool bottomUp = header.u32(0) >= 40 ? header.s32(8) > 0 : true;
    // In an image 100 rows high, a source with top 10 and height 20 has its bottom at 30, so its
    // top moves to 70.
    if (bottomUp) source.moveTop(image.height() - source.bottom());
    canvas.bitmap(box, image, source, r.u32(6));
}

// DIBBITBLT and DIBSTRETCHBLT: without a bitmap they hold one more word and paint with the brush.
void blit(const RecordBytes& r, int function, MetafileCanvas& canvas) {
    bool stretched = function == 0x0B41;
    // The record's length in words tells the two forms apart: for 0x0B41 the high byte is 11, so a
    // length of 14 means no bitmap.
    bool bare = r.u32(0) == std::uint32_t(function >> 8) + 3;
    std::size_t dest = (stretched ? 18 : 14) + (bare ? 2 : 0); // the destination's height, width, y, x
    QRectF box(yx(r, dest + 4), QSizeF(r.s16(dest + 2), r.s16(dest)));
    if (bare) return canvas.patternBlit(box, r.u32(6));
    QPointF from = yx(r, stretched ? 14 : 10);
    // The unstretched record has no source size of its own, so the destination's serves for both.
    QSizeF size = stretched ? QSizeF(r.s16(12), r.s16(10)) : box.size();
    drawBitmap(r, dest + 8, box, QRectF(from, size), canvas);
}

void stretchDib(const RecordBytes& r, MetafileCanvas& canvas) {
    QRectF source(yx(r, 16), QSizeF(r.s16(14), r.s16(12)));
    QRectF box(yx(r, 24), QSizeF(r.s16(22), r.s16(20)));
    drawBitmap(r, 28, box, source, canvas);
}

MetafileBrush patternBrush(const RecordBytes& r) {
    // An image that comes out null turns style 5 into style 0, so no brush of style 5 leaves here
    // without a pattern.
    MetafileBrush brush{5, Qt::black, 0, packedDeviceBitmap(r.slice(10))};
    if (brush.pattern.isNull()) brush.style = 0;
    return brush;
}

} // namespace kd2::wmf
