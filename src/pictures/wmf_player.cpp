// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "pictures/metafile_players.h"
#include "pictures/wmf_records.h"

namespace kd2 {
namespace {

using namespace wmf;

// Plays a Windows metafile held in memory onto a canvas, in two passes over the same bytes. The
// first checks the headers and settles the frame, the units per inch and the offset of the first
// record; the second needs that result, maps the frame onto the whole picture and walks the
// records from that offset. Each record goes first to the function that changes drawing state or
// objects, and only if it is not taken there to the one that draws. The canvas and its device
// context carry the state from record to record.
constexpr std::uint32_t PlaceableKey = 0x9AC6CDD7;
constexpr std::size_t PlaceableSize = 22, HeaderSize = 18;

// Returns true when the record was one of state, so that the caller does not try to draw it.
// Parameters start at byte 6, after the four-byte size and two-byte function number, and stand in
// the reverse of the GDI call's order.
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
        // Read from the last field back: x numerator and denominator, then y numerator and
        // denominator.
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
        // The width is stored as a point; its y half, at byte 10, is skipped, so the colour starts
        // at 12.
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
        // Select and delete records name objects by number, so a creation record that is not
        // supported must still add an object, or later numbers would point at the wrong ones.
        canvas.addObject(MetafileBrush{0, Qt::black, 0, {}});
        break; // a pattern of an old kind
    case 0x00F7:
    case 0x06FF:
        canvas.addObject(MetafileOther{});
        break; // a palette, a region
    default:
        // Map mode and viewport records (0x0103, 0x020D, 0x020E) also end here and are then
        // ignored, so the file cannot undo the mapping onto the picture set before playing.
        return false;
    }
    return true;
}

// Function numbers without a case draw nothing, and playing goes on with the next record.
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
        // The box comes last in the record, the arc's start point before it at 10 and its end
        // point first at 6.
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
    // The fields were read before this length check, which works because reads past the end give
    // 0. The header's own size must be 9 words, the 18 bytes skipped below.
    if (file.size() < header + HeaderSize || (type != 1 && type != 2) || words != 9) return std::nullopt;
    // Records start at byte 18, or at 40 behind a placeable header.
    WindowsMetafileFrame frame{{}, 1440, header + HeaderSize};
    if (placeable) {
        frame.frame =
            QRectF(QPointF(bytes.s16(6), bytes.s16(8)), QPointF(bytes.s16(10), bytes.s16(12))).normalized();
        frame.unitsPerInch = bytes.u16(14) ? bytes.u16(14) : 1440;
        return frame.frame.isEmpty() ? std::nullopt : std::optional(frame);
    }
    // The first window the records set: its extent, and the origin set before it.
    QPointF origin, extent;
    // An extent of 0 by 0 does not end the search, and an origin set after the extent found is not
    // seen.
    for (std::size_t at = frame.recordsAt; at + 6 <= file.size() && extent.isNull();) {
        std::size_t size = std::size_t(bytes.u32(at)) * 2;
        int function = bytes.u16(at + 4);
        // Sizes count 16-bit words, so 4 means 8 bytes. Less than 6 bytes cannot hold a record's
        // head, and a size of 0 would loop for ever; function 0 marks the end.
        if (size < 6 || size > file.size() - at || function == 0) break;
        RecordBytes r(file.substr(at, size));
        if (function == 0x020B) origin = yx(r, 6);
        if (function == 0x020C) extent = yx(r, 6);
        at += size;
    }
    // Extents may be negative: origin (0, 1000) with extent (2000, -1000) becomes the box from (0,
    // 0) to (2000, 1000). If no extent was found the box is empty and there is no frame.
    frame.frame = QRectF(origin, QSizeF(extent.x(), extent.y())).normalized();
    return frame.frame.isEmpty() ? std::nullopt : std::optional(frame);
}

void playWindowsMetafile(std::string_view file, const WindowsMetafileFrame& frame, MetafileCanvas& canvas) {
    DeviceContext& dc = canvas.dc();
    // The player's own mapping: the frame over the whole picture, which the file's window then moves.
    canvas.setMapMode(8);
    // A frame of 2000 x 1000 on a picture of 400 x 300 gives 0.2 pixels a unit across and 0.3
    // down.
    dc.windowOrg = frame.frame.topLeft();
    dc.windowExt = QPointF(frame.frame.width(), frame.frame.height());
    dc.viewportExt = QPointF(canvas.pictureSize().width(), canvas.pictureSize().height());
    RecordBytes bytes(file);
    // Time is checked between records; when it runs out, what is already drawn stays.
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
