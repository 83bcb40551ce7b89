// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "pictures/emf_records.h"
#include "pictures/metafile_players.h"

namespace kd2 {
namespace {

using namespace emf;

// The records that set the state.
bool setState(int type, const RecordBytes& r, MetafileCanvas& canvas) {
    // A record's first 8 bytes are its type and size, so its own fields start at 8. The result
    // tells the player whether the type was handled here; on false it tries drawRecord.
    DeviceContext& dc = canvas.dc();
    switch (type) {
    case 9:
        dc.windowExt = pointAt(r, 8);
        break;
    case 10:
        dc.windowOrg = pointAt(r, 8);
        break;
    case 11:
        dc.viewportExt = pointAt(r, 8);
        break;
    case 12:
        dc.viewportOrg = pointAt(r, 8);
        break;
    case 17:
        canvas.setMapMode(r.s32(8));
        break;
    case 18:
        dc.opaque = r.u32(8) == 2;
        break;
    case 19:
        dc.winding = r.u32(8) == 2;
        break;
    case 20:
        dc.rop2 = r.s32(8);
        break;
    case 22:
        dc.textAlign = r.s32(8);
        break;
    case 24:
        dc.textColour = colourAt(r, 8);
        break;
    case 25:
        dc.background = colourAt(r, 8);
        break;
    case 29:
        canvas.excludeClip(boxAt(r, 8));
        break;
    case 30:
        canvas.intersectClip(boxAt(r, 8));
        break;
    case 31:
        canvas.scaleViewport(r.s32(8), r.s32(12), r.s32(16), r.s32(20));
        break;
    case 32:
        canvas.scaleWindow(r.s32(8), r.s32(12), r.s32(16), r.s32(20));
        break;
    case 33:
        canvas.save();
        break;
    case 34:
        canvas.restore(r.s32(8));
        break;
    case 35:
        // This record has no mode of its own, so 4, which sets the matrix outright, is passed.
        // Type 36 reads its mode at 32, behind the six 4-byte numbers of the matrix.
        canvas.modifyWorld(transformAt(r, 8), 4);
        break;
    case 36:
        canvas.modifyWorld(transformAt(r, 8), int(r.u32(32)));
        break;
    case 37:
        // The top bit tells a stock object from one the file made: 0x80000005 is stock object 5,
        // while 5 is the object created under that number.
        if (r.u32(8) & 0x80000000u)
            canvas.selectStockObject(r.u32(8) & 0x7FFFFFFFu);
        else
            canvas.selectObject(r.u32(8));
        break;
    case 38:
        // The pen's width is stored as a point, x at 16 and y at 20. Only x is used, and the
        // colour follows at 24.
        canvas.createObject(r.u32(8), MetafilePen{r.s32(12), double(r.s32(16)), true, colourAt(r, 24), {}});
        break;
    case 39:
        canvas.createObject(r.u32(8), MetafileBrush{r.s32(12), colourAt(r, 16), r.s32(20), {}});
        break;
    case 40:
        canvas.deleteObject(r.u32(8));
        break;
    case 49:
        // Only the number is taken from this record: the object goes in without any data to draw
        // with.
        canvas.createObject(r.u32(8), MetafileOther{});
        break;
    case 57:
        dc.clockwise = r.u32(8) == 2;
        break;
    case 75:
        clipRegion(r, canvas);
        break;
    case 82:
        canvas.createObject(r.u32(8), fontAt(r, 12));
        break;
    // Both kinds of pattern brush keep their bitmap's offsets at the same place, so one reader
    // serves them.
    case 93:
    case 94:
        canvas.createObject(r.u32(8), patternBrush(r));
        break;
    case 95:
        canvas.createObject(r.u32(8), extendedPen(r));
        break;
    default:
        return false;
    }
    return true;
}

// The records that draw.
void drawRecord(int type, const RecordBytes& r, MetafileCanvas& canvas) {
    // Types 85 to 91 are types 2 to 8 with 16-bit coordinates. Taking 83 off brings them to the
    // same cases: 86 becomes 3, a polygon, and `narrow` tells the reader how wide its points are.
    bool narrow = type >= 85 && type <= 91;
    switch (narrow ? type - 83 : type) {
    case 2:
        return canvas.bezier(points(r, narrow), false);
    case 3:
        return canvas.polygons({points(r, narrow)});
    case 4:
        return canvas.polyline(points(r, narrow), false);
    case 5:
        // True marks the records that draw on from the current position, here and for the polyline
        // below; types 2 and 4 bring their own starting point.
        return canvas.bezier(points(r, narrow), true);
    case 6:
        return canvas.polyline(points(r, narrow), true);
    case 7:
        return canvas.polylines(polygons(r, narrow));
    case 8:
        return canvas.polygons(polygons(r, narrow));
    default:
        break;
    }
    // The types left over are matched by their own number. Those that neither switch knows, the
    // file's header record among them, draw nothing.
    switch (type) {
    case 15:
        return canvas.setPixel(pointAt(r, 8), colourAt(r, 16));
    case 27:
        return canvas.moveTo(pointAt(r, 8));
    case 42:
        return canvas.ellipse(boxAt(r, 8));
    case 43:
        return canvas.rectangle(boxAt(r, 8));
    case 44:
        // The box takes 16 bytes from 8, so what follows it starts at 24: here the size of the
        // corners, for the curves below their two end points, at 24 and 32.
        return canvas.roundRectangle(boxAt(r, 8), QSizeF(r.s32(24), r.s32(28)));
    case 45:
        return canvas.curve(Curve::Arc, boxAt(r, 8), pointAt(r, 24), pointAt(r, 32));
    case 46:
        return canvas.curve(Curve::Chord, boxAt(r, 8), pointAt(r, 24), pointAt(r, 32));
    case 47:
        return canvas.curve(Curve::Pie, boxAt(r, 8), pointAt(r, 24), pointAt(r, 32));
    case 54:
        return canvas.lineTo(pointAt(r, 8));
    case 55:
        return canvas.curve(Curve::Arc, boxAt(r, 8), pointAt(r, 24), pointAt(r, 32), true);
    case 59:
        return canvas.beginPath();
    case 60:
        return canvas.endPath();
    case 61:
        return canvas.closeFigure();
    case 62:
        // The first flag fills the path and the second draws its outline: 62 fills, 63 does both,
        // 64 only outlines.
        return canvas.fillPath(true, false);
    case 63:
        return canvas.fillPath(true, true);
    case 64:
        return canvas.fillPath(false, true);
    case 67:
        return canvas.selectClipPath(r.s32(8));
    case 68:
        return canvas.abortPath();
    case 76:
        // The flag says whether the record holds a size for its source. Type 76 has none, and blit
        // then takes the size of the target.
        return blit(r, canvas, false);
    case 77:
        return blit(r, canvas, true);
    case 80:
        return setDibits(r, canvas);
    case 81:
        return stretchDibits(r, canvas);
    case 83:
        // The flag is the width of the characters: bytes in the font's character set for 83,
        // 16-bit units for 84.
        return text(r, canvas, false);
    case 84:
        return text(r, canvas, true);
    default:
        return;
    }
}

} // namespace

void playEnhancedMetafile(std::string_view file, MetafileCanvas& canvas) {
    constexpr std::uint32_t End = 14;
    RecordBytes bytes(file);
    std::size_t at = 0;
    // A record needs 8 bytes for its type and size. The time is asked before each record, so a
    // long file stops between two of them and keeps what is drawn so far.
    while (at + 8 <= file.size() && !canvas.overTime()) {
        std::uint32_t type = bytes.u32(at), size = bytes.u32(at + 4);
        // A size below 8 cannot hold the record's own head, and 0 would keep the loop at the same
        // place for ever. The subtraction cannot wrap, since the loop's condition keeps `at`
        // within the file.
        if (size < 8 || size > file.size() - at || type == End) return;
        // Cut to its own bytes, so that the offsets a record holds count from its start and its
        // readers are bounded by its end, not the file's.
        RecordBytes record(file.substr(at, size));
        // The order matters only for types that setState does not know: each record is handled by
        // one of the two, and a state set here holds for the drawing records after it.
        if (!setState(int(type), record, canvas)) drawRecord(int(type), record, canvas);
        at += size;
    }
}

} // namespace kd2
