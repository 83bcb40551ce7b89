// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "pictures/metafile_canvas.h"

#include <QFont>
#include <QFontMetricsF>
#include <QStringDecoder>

#include <cmath>

namespace kd2 {
namespace {

// The values overlap: Centre contains Right's bit and Baseline contains Bottom's. Mask with the
// wider one and compare the whole result; testing a single bit would take centred text for
// right-aligned.
enum TextAlign { UpdateCp = 1, Right = 2, Centre = 6, Bottom = 8, Baseline = 24 };

// The font of the record in pixels of the picture: a negative height is the characters' own, a
// positive one the cell's, ascent and descent together. A font far taller than the picture is
// drawn as tall as the picture allows; a height of 0 is GDI's default font.
QFont fontOf(const MetafileFont& f, double pixelsPerUnit, int pictureSide) {
    double height = f.height == 0 ? 16 : std::abs(f.height) * pixelsPerUnit;
    // Must come before the clamp, which lets a value that is not a number through to the rounding.
    // An infinite height also becomes 16 and not the upper limit.
    if (!std::isfinite(height)) height = 16;
    height = std::clamp(height, 1.0, 2.0 * pictureSide + 16);
    QFont font(f.face.isEmpty() ? QStringLiteral("Arial") : f.face);
    font.setPixelSize(std::max(1, int(std::lround(height))));
    // A weight of 0 leaves the choice open and is taken as normal, 400.
    font.setWeight(QFont::Weight(std::clamp(f.weight == 0 ? 400 : f.weight, 100, 900)));
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    font.setStrikeOut(f.strikeOut);
    // The first size serves to measure the cell, then the font shrinks or grows in proportion: a
    // height of 20 whose cell measures 25 gives 20 * 20 / 25 = 16.
    if (f.height > 0) {
        QFontMetricsF cell(font);
        if (cell.height() > 0)
            font.setPixelSize(std::max(1, int(std::lround(height * height / cell.height()))));
    }
    return font;
}

// The Windows code page of each charset that has one.
const char* codePage(int charset) {
    switch (charset) {
    case 0:
    case 1:
        return "windows-1252";
    case 128:
        return "Shift_JIS";
    case 129:
        return "windows-949";
    case 134:
        return "GBK";
    case 136:
        return "Big5";
    case 161:
        return "windows-1253";
    case 162:
        return "windows-1254";
    case 163:
        return "windows-1258";
    case 177:
        return "windows-1255";
    case 178:
        return "windows-1256";
    case 186:
        return "windows-1257";
    case 204:
        return "windows-1251";
    case 222:
        return "windows-874";
    case 238:
        return "windows-1250";
    default:
        return nullptr;
    }
}

} // namespace

// A charset without a code page, or one whose decoder Qt does not offer, is read as Latin-1, which
// has a character for every byte.
QString metafileText(std::string_view bytes, int charset) {
    QByteArray text(bytes.data(), qsizetype(bytes.size()));
    if (const char* name = codePage(charset)) {
        QStringDecoder decode(name);
        if (decode.isValid()) return decode(text);
    }
    return QString::fromLatin1(text);
}

// Only the origin goes through the mapping. The font is already sized in pixels of the picture and
// turned by its escapement alone, so a mapping that flips y does not mirror the letters.
void MetafileCanvas::text(QPointF at, const QString& text, const std::vector<double>& advances,
                          bool opaqueBox, QRectF box) {
    if (!prepare()) return;
    QTransform t = toImage();
    // Comes before the test for empty text, as a record without text can still fill its box.
    if (opaqueBox) {
        QPainterPath back;
        back.addPolygon(t.map(QPolygonF(box.normalized())));
        painter_.fillPath(bounded(back, true), dc_.background);
    }
    if (text.isEmpty()) return;
    // Lengths of a logical unit along each axis, positive under any flip or turn. Advances use the
    // first, the font's height the second.
    double unitX = std::hypot(t.m11(), t.m12()), unitY = std::hypot(t.m21(), t.m22());
    QFont font = fontOf(dc_.font, unitY, std::max(image_.width(), image_.height()));
    QFontMetricsF metrics(font);
    bool fromPosition = dc_.textAlign & UpdateCp;
    QPointF origin = t.map(fromPosition ? dc_.position : at);
    if (!std::isfinite(origin.x()) || !std::isfinite(origin.y())) return;
    double width = 0;
    // Characters beyond the end of the advances are measured by the font. The drawing loop below
    // must use the same rule, or aligned text would miss its place.
    for (std::size_t i = 0; i < std::size_t(text.size()); ++i)
        width += i < advances.size() ? advances[i] * unitX : metrics.horizontalAdvance(text[qsizetype(i)]);
    int horizontal = dc_.textAlign & Centre, vertical = dc_.textAlign & Baseline;
    double x = horizontal == Centre ? -width / 2 : horizontal == Right ? -width : 0;
    // Without a flag the origin is the top of the text, so the baseline lies an ascent below it.
    // Bottom raises it by the descent.
    double baseline = vertical == Baseline ? 0 : vertical == Bottom ? -metrics.descent() : metrics.ascent();
    painter_.save();
    painter_.translate(origin);
    // Escapement is in tenths of a degree anticlockwise and Qt turns clockwise, so 900 becomes
    // -90. After the translation, the turn is about the origin.
    painter_.rotate(-dc_.font.escapement / 10);
    if (dc_.opaque)
        painter_.fillRect(QRectF(x, baseline - metrics.ascent(), width, metrics.ascent() + metrics.descent()),
                          dc_.background);
    painter_.setFont(font);
    painter_.setPen(dc_.textColour);
    if (advances.empty()) {
        painter_.drawText(QPointF(x, baseline), text);
    } else {
        for (qsizetype i = 0; i < text.size(); ++i) {
            painter_.drawText(QPointF(x, baseline), QString(text[i]));
            x += std::size_t(i) < advances.size() ? advances[std::size_t(i)] * unitX
                                                  : metrics.horizontalAdvance(text[i]);
        }
    }
    painter_.restore();
    // The position is kept in logical units: 30 pixels at 0.5 pixels a unit move it by 60.
    if (fromPosition && unitX > 0) dc_.position += QPointF(width / unitX, 0);
}

} // namespace kd2
