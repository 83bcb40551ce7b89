// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "viewer/metafile_writer.h"

#include <algorithm>
#include <cstdint>

namespace kd2::test {
namespace {

using namespace draw;

// Turns a Drawing into the bytes of a Windows metafile or an enhanced metafile. Both entry points
// write any mapping records first, then pass the drawing's records in order to writeWmf or
// writeEmf, where a Visit overload set picks the handler for the record's type. WmfOut and EmfOut
// gather the records together with the totals that the headers state, so file() has to come last.
// Both formats share the little-endian writers, the bitmap encoding and the start of the font
// structure. Brushes, pens and fonts are created and selected in one step and stay in place to the
// end of the file.
template <class... F> struct Visit : F... { using F::operator()...; };

// Little-endian, low 16 bits only: -12 becomes F4 FF, and a value outside 16 bits loses its upper
// part without notice.
void put16(std::string& out, int v) {
    out += char(v & 0xff);
    out += char((v >> 8) & 0xff);
}
// The 64-bit parameter takes both negative numbers and unsigned values above the int range; the
// low four bytes are kept, so -1 becomes FF FF FF FF.
void put32(std::string& out, std::int64_t v) {
    for (int i = 0; i < 4; ++i)
        out += char((v >> (8 * i)) & 0xff);
}
// Red goes in the lowest byte, the reverse of the usual RRGGBB notation: red 255, green 128, blue
// 0 gives 0x000080FF.
std::uint32_t colorRef(QColor c) {
    return std::uint32_t(c.red()) | std::uint32_t(c.green()) << 8 | std::uint32_t(c.blue()) << 16;
}

constexpr int PsNull = 5, BsSolid = 0, BsNull = 1, BsHatched = 2, BsDibPattern = 5;
constexpr int MmAnisotropic = 8, R2CopyPen = 13, Transparent = 1;
constexpr std::uint32_t SrcCopy = 0x00CC0020;

// BITMAPINFOHEADER and the rows, bottom row first, each padded to four bytes.
struct Dib {
    std::string header, bits;
};
Dib dibOf(const Bitmap& b) {
    Dib dib;
    // Rounds the row's bytes up to a multiple of four: 5 columns take 15 bytes and are stored in
    // 16.
    int stride = (b.columns * 3 + 3) / 4 * 4;
    // The header below gives a positive height, which in a DIB means the bottom row is stored
    // first, while `pixels` starts with the top row.
    for (int row = b.rows - 1; row >= 0; --row) {
        std::string line;
        for (int x = 0; x < b.columns; ++x) {
            QColor c = b.pixels[std::size_t(row * b.columns + x)];
            // 24-bit DIB pixels are stored blue, green, red.
            line += char(c.blue()), line += char(c.green()), line += char(c.red());
        }
        line.resize(std::size_t(stride), '\0');
        dib.bits += line;
    }
    // The header comes to 40 bytes: these three values take 12, the two 16-bit ones 4 and the last
    // six 24. The EMF records state that 40 as the header's size, so the fields here and the
    // offsets there must change together.
    for (std::int64_t v : {40, b.columns, b.rows})
        put32(dib.header, v);
    put16(dib.header, 1);
    put16(dib.header, 24);
    // The size of the bits is known only now that the rows, with their padding, have been built.
    for (std::int64_t v : {std::int64_t(0), std::int64_t(dib.bits.size()), std::int64_t(3780),
                           std::int64_t(3780), std::int64_t(0), std::int64_t(0)})
        put32(dib.header, v);
    return dib;
}

// The box stays empty because the encoding reads just the columns, rows and pixels.
Dib dibOf(const PatternBrush& p) {
    return dibOf(Bitmap{{}, p.columns, p.rows, p.pixels});
}

// The LOGFONT both formats share, up to the face name: a character height, normal weight.
void putFontHead(std::string& out, int height, bool wide) {
    // The five numeric fields are 32 bits wide in the enhanced format and 16 in the older one,
    // while the eight single-byte fields after them are the same in both. The head is therefore 28
    // bytes when wide and 18 when not.
    auto put = [&](int v) { wide ? put32(out, v) : put16(out, v); };
    // A negative height asks for the height of the characters rather than of the whole line cell.
    for (int v : {-height, 0, 0, 0, 400})
        put(v);
    for (int v : {0, 0, 0, 0, 0, 0, 4 /* antialiased */, 0})
        out += char(v);
}
constexpr const char* Face = "Arial";

// ---- Windows metafile: records of 16-bit words, objects in slots by order of creation.
class WmfOut {
  public:
    // Appends one record. Its size counts 16-bit words and includes the three words of size and
    // function, so two parameters give 5. The tail must have an even number of bytes, since half
    // its length is rounded down. Callers list the parameters in the format's order, which is the
    // reverse of the drawing call's.
    void record(int function, std::initializer_list<int> words, const std::string& tail = {}) {
        std::string r;
        put32(r, 3 + std::int64_t(words.size()) + std::int64_t(tail.size() / 2));
        put16(r, function);
        for (int w : words)
            put16(r, w);
        r += tail;
        // The file header has to state the longest record, in words.
        maxRecord_ = std::max(maxRecord_, std::int64_t(r.size() / 2));
        records_ += r;
    }
    // Creates an object and selects it by slot number. A new object takes the lowest free slot,
    // and as nothing here deletes one, the slots run 0, 1, 2 and `objects_` is both the next slot
    // and the number created.
    void select(int function, std::initializer_list<int> words, const std::string& tail = {}) {
        record(function, words, tail);
        record(0x012D, {objects_++}); // SELECTOBJECT
    }
    std::string file(const Drawing& d) const;

  private:
    std::string records_;
    std::int64_t maxRecord_ = 0;
    int objects_ = 0;
};

std::string WmfOut::file(const Drawing& d) const {
    std::string placeable;
    put32(placeable, std::int64_t(0x9AC6CDD7));
    // The picture's rectangle in logical units, then the units to an inch. By default the scale
    // cancels out: 192 pixels at 10 units each are 1920 units at 960 an inch, so 2 inches. The
    // fields are 16 bits wide, which limits the size times the scale.
    for (int v : {0, 0, 0, d.width * d.unitsPerPixel, d.height * d.unitsPerPixel,
                  d.unitsPerInch.value_or(96 * d.unitsPerPixel), 0, 0})
        put16(placeable, v);
    // The checksum is the exclusive or of the ten 16-bit words written so far. The casts to
    // unsigned bytes keep a char above 0x7F from being sign-extended into the upper byte.
    std::uint16_t sum = 0;
    for (std::size_t i = 0; i < 20; i += 2)
        sum ^= std::uint16_t(std::uint8_t(placeable[i]) | std::uint8_t(placeable[i + 1]) << 8);
    put16(placeable, sum);
    std::string header;
    put16(header, 1);
    put16(header, 9);
    put16(header, 0x0300);
    // The file's size in words: the 18-byte header, the records and the three words of the end
    // record. The placeable part in front is left out, so a file without records states 9 + 3 =
    // 12.
    put32(header, (18 + std::int64_t(records_.size())) / 2 + 3);
    put16(header, objects_);
    // The end record is appended by hand and bypasses record(), so its three words are the least
    // the maximum can be.
    put32(header, std::max<std::int64_t>(maxRecord_, 3));
    put16(header, 0);
    std::string eof;
    put32(eof, 3);
    put16(eof, 0);
    return placeable + header + records_ + eof;
}

// lo and hi split a 32-bit value into the two words a Windows metafile parameter list needs.
// Passing the low word first gives the same bytes as put32 would.
int lo(std::uint32_t v) {
    return int(v & 0xffff);
}
int hi(std::uint32_t v) {
    return int(v >> 16);
}

// Writes the records for one entry of the drawing; text takes four, an object two and the others
// one. std::visit needs a handler for each alternative of Record, so a new type there fails to
// compile until it is handled here and in writeEmf.
void writeWmf(WmfOut& out, const Record& record) {
    std::visit(
        Visit{
            [&](const SolidBrush& b) {
                out.select(0x02FC, {BsSolid, lo(colorRef(b.colour)), hi(colorRef(b.colour)), 0});
            },
            [&](const HatchBrush& b) {
                out.select(0x02FC, {BsHatched, lo(colorRef(b.colour)), hi(colorRef(b.colour)), int(b.style)});
            },
            [&](const NullBrush&) {
                out.select(0x02FC, {BsNull, 0, 0, 0});
            },
            [&](const PatternBrush& p) {
                Dib dib = dibOf(p);
                // The pixel data can follow the bitmap header directly because a 24-bit bitmap has
                // no colour table.
                out.select(0x0142, {BsDibPattern, 0}, dib.header + dib.bits); // DIBCREATEPATTERNBRUSH
            },
            [&](const Pen& p) {
                // The width is a point in this structure, and the zero after it is the unused y.
                out.select(0x02FA,
                           {int(p.style), p.width, 0, lo(colorRef(p.colour)), hi(colorRef(p.colour))});
            },
            [&](const NullPen&) {
                out.select(0x02FA, {PsNull, 0, 0, 0, 0});
            },
            [&](const CopyPen&) { out.record(0x0104, {R2CopyPen}); },
            [&](const TransparentBackground&) { out.record(0x0102, {Transparent}); },
            [&](const BackgroundColour& b) {
                out.record(0x0201, {lo(colorRef(b.colour)), hi(colorRef(b.colour))}); // SETBKCOLOR
            },
            [&](const draw::Rectangle& r) {
                // Bottom, right, top, left. The sums are used because QRect::bottom() and right()
                // are one less: a box at 10, 20 of 30 by 40 is written as 60, 40, 20, 10.
                out.record(0x041B,
                           {r.box.y() + r.box.height(), r.box.x() + r.box.width(), r.box.y(), r.box.x()});
            },
            [&](const Ellipse& e) {
                out.record(0x0418,
                           {e.box.y() + e.box.height(), e.box.x() + e.box.width(), e.box.y(), e.box.x()});
            },
            [&](const EllipsePart& a) {
                // Indexed by the value of Curve, so the codes must stay in that enum's order.
                const int function[] = {0x0817, 0x081A, 0x0830}; // ARC, PIE, CHORD
                out.record(function[int(a.curve)],
                           {a.end.y(), a.end.x(), a.start.y(), a.start.x(), a.box.y() + a.box.height(),
                            a.box.x() + a.box.width(), a.box.y(), a.box.x()});
            },
            [&](const RoundRectangle& r) {
                out.record(0x061C, {r.corner.height(), r.corner.width(), r.box.y() + r.box.height(),
                                    r.box.x() + r.box.width(), r.box.y(), r.box.x()});
            },
            [&](const Polyline& p) {
                std::string points;
                // Points are stored x first, unlike the parameters of the records.
                for (QPoint at : p.points)
                    put16(points, at.x()), put16(points, at.y());
                out.record(0x0325, {int(p.points.size())}, points);
            },
            [&](const PolyPolygon& p) {
                // The counts of all the polygons come before the first point, so the two are built
                // apart and joined: polygons of 4 and 3 points give 2, then 4 and 3, then seven
                // points.
                std::string counts, points;
                for (const auto& polygon : p.polygons) {
                    put16(counts, int(polygon.size()));
                    for (QPoint at : polygon)
                        put16(points, at.x()), put16(points, at.y());
                }
                out.record(0x0538, {int(p.polygons.size())}, counts + points);
            },
            [&](const FillMode& f) { out.record(0x0106, {f.winding ? 2 : 1}); }, // SETPOLYFILLMODE
            [&](const Text& t) {
                std::string font;
                putFontHead(font, t.height, false);
                // The face name fills a fixed field of 32 bytes, zeros included, which makes the
                // font 18 + 32 = 50 bytes.
                font += std::string(Face) + std::string(32 - std::string(Face).size(), '\0');
                out.select(0x02FB, {}, font);
                out.record(0x0209, {lo(colorRef(t.colour)), hi(colorRef(t.colour))}); // SETTEXTCOLOR
                std::string text = t.text;
                // Keeps the tail a whole number of words. The count written below is still the
                // unpadded length: "abc" is stored in 4 bytes with a count of 3.
                if (text.size() % 2) text += '\0';
                std::string tail = text;
                // The position follows the string, y before x, because the parameters are in
                // reverse order.
                put16(tail, t.at.y());
                put16(tail, t.at.x());
                out.record(0x0521, {int(t.text.size())}, tail); // TEXTOUT
            },
            [&](const Bitmap& b) {
                Dib dib = dibOf(b);
                // After the raster operation and a zero for plain RGB colours come the source's
                // height, width, y and x, then the same four of the destination.
                out.record(0x0F43, // STRETCHDIB
                           {lo(SrcCopy), hi(SrcCopy), 0, b.rows, b.columns, 0, 0, b.box.height(),
                            b.box.width(), b.box.y(), b.box.x()},
                           dib.header + dib.bits);
            },
        },
        record);
}

// ---- Enhanced metafile: records of 32-bit fields, objects in the handle table from 1.
class EmfOut {
  public:
    // Appends one record. The size counts bytes here, including the 8 of type and size, so three
    // fields give 20. Nothing is padded: a tail must already be a multiple of four bytes long.
    void record(int type, std::initializer_list<std::int64_t> fields, const std::string& tail = {}) {
        std::string r;
        put32(r, type);
        put32(r, 8 + 4 * std::int64_t(fields.size()) + std::int64_t(tail.size()));
        for (std::int64_t f : fields)
            put32(r, f);
        r += tail;
        records_ += r;
        ++count_;
    }
    // Creates an object in the next handle and selects it; the fields follow the handle.
    void select(int type, std::initializer_list<std::int64_t> fields, const std::string& tail = {}) {
        std::string r;
        // Handle 0 stands for the metafile itself, so the count is raised before use and the first
        // object gets 1.
        put32(r, ++handles_);
        for (std::int64_t f : fields)
            put32(r, f);
        record(type, {}, r + tail);
        record(37, {handles_}); // EMR_SELECTOBJECT
    }
    std::string file(const Drawing& d);

  private:
    std::string records_;
    int count_ = 0;
    int handles_ = 0;
};

std::string EmfOut::file(const Drawing& d) {
    // The end record goes in before the header is built so that the byte and record totals include
    // it; call file() once, as another call would append another. Its last field repeats the
    // record's own size, 8 + 3 * 4 = 20.
    record(14, {0, 16, 20}); // EMR_EOF
    const int headerSize = 108;
    std::string out;
    // Without a device of its own, the drawing gets one where 1920 pixels span 508 mm, which is 96
    // to the inch. The frame is in hundredths of a millimetre, so 96 pixels become 2540, an inch;
    // the division drops fractions.
    ReferenceDevice device =
        d.device.value_or(ReferenceDevice{{1920, 1080},
                                          {508, 286},
                                          {0, 0, d.width * 2540 / 96, d.height * 2540 / 96},
                                          {0, 0, d.width, d.height}});
    put32(out, 1);
    put32(out, headerSize);
    for (const QRect& r : {device.bounds, device.frame})
        for (int v : {r.x(), r.y(), r.x() + r.width(), r.y() + r.height()})
            put32(out, v);
    put32(out, 0x464D4520);
    put32(out, 0x10000);
    put32(out, headerSize + std::int64_t(records_.size()));
    // The header counts as a record too, and the handle count below includes the reserved handle
    // 0.
    put32(out, count_ + 1);
    put16(out, handles_ + 1);
    put16(out, 0);
    for (int v : {0, 0, 0}) // no description, no palette
        put32(out, v);
    for (int v : {device.pixels.width(), device.pixels.height(), device.millimetres.width(),
                  device.millimetres.height(), 0, 0, 0, device.millimetres.width() * 1000,
                  device.millimetres.height() * 1000})
        put32(out, v);
    return out + records_;
}

// Widens each character to two bytes, so "A" becomes 41 00. This is right for ASCII alone: other
// bytes are not decoded, and where char is signed they would be sign-extended.
std::string utf16(const std::string& ascii) {
    std::string out;
    for (char c : ascii)
        put16(out, c);
    return out;
}

// The counterpart of writeWmf. Parameters are in the order of the drawing calls, x before y and
// left, top, right, bottom, and a colour fits in one field.
void writeEmf(EmfOut& out, const Record& record) {
    std::visit(
        Visit{
            [&](const SolidBrush& b) {
                out.select(39, {BsSolid, colorRef(b.colour), 0});
            },
            [&](const HatchBrush& b) {
                out.select(39, {BsHatched, colorRef(b.colour), int(b.style)});
            },
            [&](const NullBrush&) {
                out.select(39, {BsNull, 0, 0});
            },
            [&](const PatternBrush& p) {
                Dib dib = dibOf(p);
                // Offsets count from the start of the record: 8 bytes of type and size, the handle
                // and five fields make 8 + 6 * 4 = 32, and the 40-byte header puts the bits at 72.
                // Adding a field moves both.
                const std::int64_t headerAt = 32, bitsAt = headerAt + 40;
                out.select(94, {0, headerAt, 40, bitsAt, std::int64_t(dib.bits.size())},
                           dib.header + dib.bits); // EMR_CREATEDIBPATTERNBRUSHPT
            },
            [&](const Pen& p) {
                out.select(38, {int(p.style), p.width, 0, colorRef(p.colour)});
            },
            [&](const NullPen&) {
                out.select(38, {PsNull, 0, 0, 0});
            },
            [&](const CopyPen&) { out.record(20, {R2CopyPen}); },
            [&](const TransparentBackground&) { out.record(18, {Transparent}); },
            [&](const BackgroundColour& b) { out.record(25, {colorRef(b.colour)}); }, // EMR_SETBKCOLOR
            [&](const draw::Rectangle& r) {
                out.record(43, {r.box.x(), r.box.y(), r.box.x() + r.box.width(), r.box.y() + r.box.height()});
            },
            [&](const Ellipse& e) {
                out.record(42, {e.box.x(), e.box.y(), e.box.x() + e.box.width(), e.box.y() + e.box.height()});
            },
            [&](const EllipsePart& a) {
                // In the order of Curve, which is not the numeric order of the codes.
                const int type[] = {45, 47, 46}; // EMR_ARC, EMR_PIE, EMR_CHORD
                out.record(type[int(a.curve)],
                           {a.box.x(), a.box.y(), a.box.x() + a.box.width(), a.box.y() + a.box.height(),
                            a.start.x(), a.start.y(), a.end.x(), a.end.y()});
            },
            [&](const RoundRectangle& r) {
                out.record(44, {r.box.x(), r.box.y(), r.box.x() + r.box.width(), r.box.y() + r.box.height(),
                                r.corner.width(), r.corner.height()}); // EMR_ROUNDRECT
            },
            [&](const Polyline& p) {
                std::string tail;
                for (int v : {0, 0, 0, 0}) // bounds: none given
                    put32(tail, v);
                put32(tail, std::int64_t(p.points.size()));
                for (QPoint at : p.points)
                    put32(tail, at.x()), put32(tail, at.y());
                out.record(4, {}, tail); // EMR_POLYLINE
            },
            [&](const PolyPolygon& p) {
                std::string tail, counts, points;
                std::int64_t total = 0;
                for (const auto& polygon : p.polygons) {
                    put32(counts, std::int64_t(polygon.size()));
                    total += std::int64_t(polygon.size());
                    for (QPoint at : polygon)
                        put32(points, at.x()), put32(points, at.y());
                }
                for (int v : {0, 0, 0, 0}) // bounds: none given
                    put32(tail, v);
                put32(tail, std::int64_t(p.polygons.size()));
                // The total of all points precedes the counts: polygons of 4 and 3 points give 2,
                // 7, 4, 3 and then the points.
                put32(tail, total);
                out.record(8, {}, tail + counts + points); // EMR_POLYPOLYGON
            },
            [&](const FillMode& f) { out.record(19, {f.winding ? 2 : 1}); }, // EMR_SETPOLYFILLMODE
            [&](const Text& t) {
                std::string font;
                putFontHead(font, t.height, true);
                std::string face = utf16(Face);
                // The same 32 characters as in the other format, at two bytes each.
                font += face + std::string(64 - face.size(), '\0');
                out.select(82, {}, font);             // EMR_EXTCREATEFONTINDIRECTW
                out.record(24, {colorRef(t.colour)}); // EMR_SETTEXTCOLOR
                std::string text = utf16(t.text);
                // An odd number of characters leaves the text two bytes short of a multiple of
                // four; "abc" grows from 6 bytes to 8.
                if (text.size() % 4) text += std::string(2, '\0');
                std::string tail;
                for (std::int64_t v : {0, 0, -1, -1, 1 /* GM_COMPATIBLE */, 0, 0})
                    put32(tail, v); // bounds, graphics mode, two scales of 0
                // The 68 bytes are the seven values above and the ten below, four bytes each; the
                // 8 are the record's type and size. For "abc" the string is at 76 and the advances
                // at 76 + 8 = 84.
                const std::int64_t textAt = 8 + 68;
                for (std::int64_t v :
                     {std::int64_t(t.at.x()), std::int64_t(t.at.y()), std::int64_t(t.text.size()), textAt,
                      std::int64_t(0), std::int64_t(0), std::int64_t(0), std::int64_t(0), std::int64_t(0),
                      textAt + std::int64_t(text.size())})
                    put32(tail, v); // reference, count, string offset, options, rectangle, advances offset
                tail += text;
                // One advance for each character, not for the padding, fixed at six tenths of the
                // height: 12 for a height of 20. Multiplying first keeps the integer division from
                // giving zero.
                for (std::size_t i = 0; i < t.text.size(); ++i)
                    put32(tail, t.height * 6 / 10);
                out.record(84, {}, tail); // EMR_EXTTEXTOUTW
            },
            [&](const Bitmap& b) {
                Dib dib = dibOf(b);
                // The type, the size and 18 fields take 8 + 18 * 4 = 80 bytes, and the bitmap
                // header follows them.
                const std::int64_t headerAt = 80, bitsAt = headerAt + 40;
                out.record(81, // EMR_STRETCHDIBITS
                           {b.box.x(), b.box.y(), b.box.x() + b.box.width(), b.box.y() + b.box.height(),
                            b.box.x(), b.box.y(), 0, 0, b.columns, b.rows, headerAt, 40, bitsAt,
                            std::int64_t(dib.bits.size()), 0, SrcCopy, b.box.width(), b.box.height()},
                           dib.header + dib.bits);
            },
        },
        record);
}

} // namespace

std::string windowsMetafileOf(const Drawing& d) {
    WmfOut out;
    out.record(0x020B, {0, 0}); // SETWINDOWORG y, x
    // Comes before the extents, which a mapping mode of fixed scale, such as the default one,
    // ignores.
    if (d.unitsPerPixel != 1) out.record(0x0103, {MmAnisotropic});
    out.record(0x020C, {d.height * d.unitsPerPixel, d.width * d.unitsPerPixel}); // SETWINDOWEXT y, x
    for (const Record& r : d.records)
        writeWmf(out, r);
    return out.file(d);
}

std::string enhancedMetafileOf(const Drawing& d) {
    EmfOut out;
    // At one unit a pixel the default mapping already fits. Otherwise the window's extent in
    // logical units is mapped to the viewport's in pixels: 200 pixels at 10 units each map 2000
    // units onto 200.
    if (d.unitsPerPixel != 1) {
        out.record(17, {MmAnisotropic});                                        // EMR_SETMAPMODE
        out.record(9, {d.width * d.unitsPerPixel, d.height * d.unitsPerPixel}); // EMR_SETWINDOWEXTEX
        out.record(11, {d.width, d.height});                                    // EMR_SETVIEWPORTEXTEX
    }
    for (const Record& r : d.records)
        writeEmf(out, r);
    return out.file(d);
}

} // namespace kd2::test
