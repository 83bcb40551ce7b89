// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "pictures/device_bitmap.h"
#include "pictures/metafile_players.h"
#include "pictures/record_bytes.h"

namespace kd2 {
namespace {

constexpr std::uint32_t PlaceableKey = 0x9AC6CDD7;
constexpr std::size_t PlaceableSize = 22, HeaderSize = 18;

// Windows metafile records hold 16-bit words; their points and rectangles mostly from the last
// coordinate to the first.
QColor colourAt(const RecordBytes& r, std::size_t at) {
    return QColor(r.u8(at), r.u8(at + 1), r.u8(at + 2));
}
QPointF yx(const RecordBytes& r, std::size_t at) {
    return QPointF(r.s16(at + 2), r.s16(at));
}
// Bottom, right, top and left.
QRectF boxAt(const RecordBytes& r, std::size_t at) {
    return QRectF(yx(r, at + 4), yx(r, at));
}

QPolygonF pointsAt(const RecordBytes& r, std::size_t at, std::size_t count) {
    QPolygonF points;
    if (!r.fits(at, count, 4)) return points;
    for (std::size_t i = 0; i < count; ++i)
        points.push_back(QPointF(r.s16(at + 4 * i), r.s16(at + 4 * i + 2)));
    return points;
}

std::vector<QPolygonF> polygons(const RecordBytes& r) {
    std::size_t n = r.u16(6), at = 8 + 2 * n;
    std::vector<QPolygonF> out;
    if (!r.fits(8, n, 2)) return out;
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t count = r.u16(8 + 2 * i);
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
    QByteArray face;
    for (std::size_t i = 0; i < 32 && r.u8(24 + i); ++i)
        face += char(r.u8(24 + i));
    font.face = QString::fromLatin1(face);
    return font;
}

QString latin1(std::string_view bytes) {
    return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
}

void textOut(const RecordBytes& r, MetafileCanvas& canvas) {
    std::size_t count = std::size_t(std::max<int>(0, r.s16(6)));
    if (!r.fits(8, count, 1)) return;
    std::size_t after = 8 + (count + 1) / 2 * 2;
    canvas.text(yx(r, after), latin1(r.slice(8, count)), {}, false, {});
}

void extTextOut(const RecordBytes& r, MetafileCanvas& canvas) {
    std::size_t count = std::size_t(std::max<int>(0, r.s16(10)));
    std::uint16_t options = r.u16(12);
    constexpr std::uint16_t Opaque = 2, Clipped = 4;
    bool boxed = options & (Opaque | Clipped);
    QRectF box = boxed ? QRectF(QPointF(r.s16(14), r.s16(16)), QPointF(r.s16(18), r.s16(20))) : QRectF();
    std::size_t at = boxed ? 22 : 14;
    if (!r.fits(at, count, 1)) return;
    std::size_t dxAt = at + (count + 1) / 2 * 2;
    std::vector<double> advances;
    if (r.fits(dxAt, count, 2))
        for (std::size_t i = 0; i < count; ++i)
            advances.push_back(r.s16(dxAt + 2 * i));
    canvas.text(yx(r, 6), latin1(r.slice(at, count)), advances, options & Opaque, box);
}

// A bitmap stretched from `source` over `box`; rows of the source counted from its bottom, as a
// bitmap stored bottom up keeps them.
void drawBitmap(const RecordBytes& r, std::size_t dibAt, QRectF box, QRectF source, MetafileCanvas& canvas) {
    std::string_view dib = r.slice(dibAt);
    QImage image = packedDeviceBitmap(dib);
    RecordBytes header(dib);
    bool bottomUp = header.u32(0) >= 40 ? header.s32(8) > 0 : true;
    if (bottomUp) source.moveTop(image.height() - source.bottom());
    canvas.bitmap(box, image, source, r.u32(6));
}

// DIBBITBLT and DIBSTRETCHBLT: without a bitmap they hold one more word and paint with the brush.
void blit(const RecordBytes& r, int function, MetafileCanvas& canvas) {
    bool stretched = function == 0x0B41;
    bool bare = r.u32(0) == std::uint32_t(function >> 8) + 3;
    std::size_t dest = (stretched ? 18 : 14) + (bare ? 2 : 0); // the destination's height, width, y, x
    QRectF box(yx(r, dest + 4), QSizeF(r.s16(dest + 2), r.s16(dest)));
    if (bare) return canvas.patternBlit(box, r.u32(6));
    QPointF from = yx(r, stretched ? 14 : 10);
    QSizeF size = stretched ? QSizeF(r.s16(12), r.s16(10)) : box.size();
    drawBitmap(r, dest + 8, box, QRectF(from, size), canvas);
}

void stretchDib(const RecordBytes& r, MetafileCanvas& canvas) {
    QRectF source(yx(r, 16), QSizeF(r.s16(14), r.s16(12)));
    QRectF box(yx(r, 24), QSizeF(r.s16(22), r.s16(20)));
    drawBitmap(r, 28, box, source, canvas);
}

MetafileBrush patternBrush(const RecordBytes& r) {
    MetafileBrush brush{5, Qt::black, 0, packedDeviceBitmap(r.slice(10))};
    if (brush.pattern.isNull()) brush.style = 0;
    return brush;
}

bool setState(int function, const RecordBytes& r, MetafileCanvas& canvas) {
    DeviceContext& dc = canvas.dc();
    switch (function) {
    case 0x0201:
        dc.background = colourAt(r, 6);
        break;
    case 0x0102:
        dc.opaque = r.u16(6) == 2;
        break;
    case 0x0104:
        dc.rop2 = r.u16(6);
        break;
    case 0x0106:
        dc.winding = r.u16(6) == 2;
        break;
    case 0x012E:
        dc.textAlign = r.u16(6);
        break;
    case 0x0209:
        dc.textColour = colourAt(r, 6);
        break;
    case 0x020B:
        dc.windowOrg = yx(r, 6);
        break;
    case 0x020C:
        dc.windowExt = yx(r, 6);
        break;
    case 0x020F:
        dc.windowOrg += yx(r, 6);
        break;
    case 0x0410:
        canvas.scaleWindow(r.s16(12), r.s16(10), r.s16(8), r.s16(6));
        break;
    case 0x0415:
        canvas.excludeClip(boxAt(r, 6));
        break;
    case 0x0416:
        canvas.intersectClip(boxAt(r, 6));
        break;
    case 0x001E:
        canvas.save();
        break;
    case 0x0127:
        canvas.restore(r.s16(6));
        break;
    case 0x012D:
        canvas.selectObject(r.u16(6));
        break;
    case 0x01F0:
        canvas.deleteObject(r.u16(6));
        break;
    case 0x02FA:
        canvas.addObject(MetafilePen{r.u16(6), double(r.s16(8)), true, colourAt(r, 12), {}});
        break;
    case 0x02FB:
        canvas.addObject(fontAt(r));
        break;
    case 0x02FC:
        canvas.addObject(MetafileBrush{r.u16(6), colourAt(r, 8), r.u16(12), {}});
        break;
    case 0x0142:
        canvas.addObject(patternBrush(r));
        break;
    case 0x01F9:
        canvas.addObject(MetafileBrush{0, Qt::black, 0, {}});
        break; // a pattern of an old kind
    case 0x00F7:
    case 0x06FF:
        canvas.addObject(MetafileOther{});
        break; // a palette, a region
    default:
        return false;
    }
    return true;
}

void drawRecord(int function, const RecordBytes& r, MetafileCanvas& canvas) {
    switch (function) {
    case 0x0213:
        return canvas.lineTo(yx(r, 6));
    case 0x0214:
        return canvas.moveTo(yx(r, 6));
    case 0x0324:
        return canvas.polygons({pointsAt(r, 8, r.u16(6))});
    case 0x0325:
        return canvas.polyline(pointsAt(r, 8, r.u16(6)), false);
    case 0x0538:
        return canvas.polygons(polygons(r));
    case 0x0418:
        return canvas.ellipse(boxAt(r, 6));
    case 0x041B:
        return canvas.rectangle(boxAt(r, 6));
    case 0x061C:
        return canvas.roundRectangle(boxAt(r, 10), QSizeF(r.s16(8), r.s16(6)));
    case 0x0817:
        return canvas.curve(Curve::Arc, boxAt(r, 14), yx(r, 10), yx(r, 6));
    case 0x0830:
        return canvas.curve(Curve::Chord, boxAt(r, 14), yx(r, 10), yx(r, 6));
    case 0x081A:
        return canvas.curve(Curve::Pie, boxAt(r, 14), yx(r, 10), yx(r, 6));
    case 0x041F:
        return canvas.setPixel(yx(r, 10), colourAt(r, 6));
    case 0x061D:
        return canvas.patternBlit(QRectF(yx(r, 14), QSizeF(r.s16(12), r.s16(10))), r.u32(6));
    case 0x0521:
        return textOut(r, canvas);
    case 0x0A32:
        return extTextOut(r, canvas);
    case 0x0940:
    case 0x0B41:
        return blit(r, function, canvas);
    case 0x0F43:
        return stretchDib(r, canvas);
    default:
        return;
    }
}

} // namespace

std::optional<WindowsMetafileFrame> windowsMetafileFrame(std::string_view file) {
    RecordBytes bytes(file);
    bool placeable = bytes.u32(0) == PlaceableKey;
    std::size_t header = placeable ? PlaceableSize : 0;
    std::uint16_t type = bytes.u16(header), words = bytes.u16(header + 2);
    if (file.size() < header + HeaderSize || (type != 1 && type != 2) || words != 9) return std::nullopt;
    WindowsMetafileFrame frame{{}, 1440, header + HeaderSize};
    if (placeable) {
        frame.frame =
            QRectF(QPointF(bytes.s16(6), bytes.s16(8)), QPointF(bytes.s16(10), bytes.s16(12))).normalized();
        frame.unitsPerInch = bytes.u16(14) ? bytes.u16(14) : 1440;
        return frame.frame.isEmpty() ? std::nullopt : std::optional(frame);
    }
    // The first window the records set: its extent, and the origin set before it.
    QPointF origin, extent;
    for (std::size_t at = frame.recordsAt; at + 6 <= file.size() && extent.isNull();) {
        std::size_t size = std::size_t(bytes.u32(at)) * 2;
        int function = bytes.u16(at + 4);
        if (size < 6 || size > file.size() - at || function == 0) break;
        RecordBytes r(file.substr(at, size));
        if (function == 0x020B) origin = yx(r, 6);
        if (function == 0x020C) extent = yx(r, 6);
        at += size;
    }
    frame.frame = QRectF(origin, QSizeF(extent.x(), extent.y())).normalized();
    return frame.frame.isEmpty() ? std::nullopt : std::optional(frame);
}

void playWindowsMetafile(std::string_view file, const WindowsMetafileFrame& frame, MetafileCanvas& canvas) {
    DeviceContext& dc = canvas.dc();
    // The player's own mapping: the frame over the whole picture, which the file's window then moves.
    canvas.setMapMode(8);
    dc.windowOrg = frame.frame.topLeft();
    dc.windowExt = QPointF(frame.frame.width(), frame.frame.height());
    dc.viewportExt = QPointF(canvas.pictureSize().width(), canvas.pictureSize().height());
    RecordBytes bytes(file);
    for (std::size_t at = frame.recordsAt; at + 6 <= file.size() && !canvas.overTime();) {
        std::size_t size = std::size_t(bytes.u32(at)) * 2;
        int function = bytes.u16(at + 4);
        if (size < 6 || size > file.size() - at || function == 0) return;
        RecordBytes record(file.substr(at, size));
        if (!setState(function, record, canvas)) drawRecord(function, record, canvas);
        at += size;
    }
}

} // namespace kd2
