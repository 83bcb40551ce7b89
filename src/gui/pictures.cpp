// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "gui/pictures.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

namespace kd2::gui {

namespace {
// Sets the canvas only. The drawing functions below use fixed coordinates for a 20 by 20 square,
// so a larger value would add an empty margin and not a larger picture.
constexpr int Size = 20;

// A white question mark on a blue disc.
void drawHelp(QPainter& p) {
    p.setBrush(QColor(30, 80, 200));
    p.setPen(Qt::NoPen);
    p.drawEllipse(1, 1, 18, 18);
    p.setPen(QPen(Qt::white, 2.4, Qt::SolidLine, Qt::RoundCap));
    QPainterPath hook;
    hook.moveTo(7, 7.5);
    hook.cubicTo(7, 3.5, 13.5, 3.5, 13.5, 7.5);
    // The first curve arches from (7, 7.5) over to (13.5, 7.5), the second brings the stroke back
    // to the middle at (10, 12.5), above the dot.
    hook.cubicTo(13.5, 10, 10, 10, 10, 12.5);
    // drawPath fills as well as strokes, so the brush is switched off to leave the line alone.
    p.setBrush(Qt::NoBrush);
    p.drawPath(hook);
    // With a round cap a point comes out as a disc as wide as the pen, 2.4 pixels.
    p.drawPoint(QPointF(10, 16));
}

// A framed landscape: sky, sun and two hills. Later shapes cover earlier ones, so the hills must
// come after the sky.
void drawViewer(QPainter& p) {
    p.setPen(QColor(60, 60, 60));
    p.setBrush(QColor(170, 210, 250));
    p.drawRect(1, 3, 18, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 200, 0));
    p.drawEllipse(12, 5, 4, 4);
    p.setBrush(QColor(40, 150, 40));
    p.drawPolygon(QPolygon({QPoint(2, 16), QPoint(8, 8), QPoint(13, 16)}));
    p.drawPolygon(QPolygon({QPoint(9, 16), QPoint(14, 11), QPoint(18, 16)}));
}

// Two note heads, their stems and the slanted beam that joins them.
void drawPlayer(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 30, 130));
    p.drawEllipse(3, 13, 6, 5);
    p.drawEllipse(11, 11, 6, 5);
    p.drawRect(7, 3, 2, 12);
    p.drawRect(15, 2, 2, 11);
    p.drawPolygon(QPolygon({QPoint(7, 3), QPoint(17, 1), QPoint(17, 5), QPoint(7, 7)}));
}

void drawAuthor(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 120, 60));
    p.drawEllipse(6, 1, 8, 8);
    p.setBrush(QColor(40, 90, 160));
    // QPainter counts angles in sixteenths of a degree, anticlockwise from three o'clock, so 180 *
    // 16 is the upper half of the circle: the shoulders. The rectangle reaches down to 26, outside
    // the canvas, but the half that is drawn ends at 18.
    p.drawChord(2, 10, 16, 16, 0, 180 * 16);
}

// A door with its knob, and a red arrow leading out to the right.
void drawExit(QPainter& p) {
    p.setPen(QColor(70, 40, 10));
    p.setBrush(QColor(150, 90, 40));
    p.drawRect(3, 1, 10, 18);
    p.setBrush(QColor(250, 220, 80));
    p.drawEllipse(10, 9, 2, 2);
    p.setPen(QPen(QColor(200, 20, 20), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(10, 14, 18, 14);
    p.drawPolyline(QPolygon({QPoint(15, 11), QPoint(18, 14), QPoint(15, 17)}));
}

QImage draw(Picture picture) {
    QImage image(Size, Size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; without this the places no shape covers would show
    // garbage.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // There is no default branch: a Picture added without a case here gives a fully transparent
    // icon.
    switch (picture) {
    case Picture::Help:
        drawHelp(p);
        break;
    case Picture::Viewer:
        drawViewer(p);
        break;
    case Picture::Player:
        drawPlayer(p);
        break;
    case Picture::Author:
        drawAuthor(p);
        break;
    case Picture::Exit:
        drawExit(p);
        break;
    }
    return image;
}

// The disabled image: the picture in light grey, as a disabled control is drawn.
QImage greyed(QImage image) {
    // Premultiplied pixels may not hold a colour value above their alpha, yet the greys below
    // start at 128 even where alpha is 0. The plain format allows that.
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Squeezes the brightness into the upper half: black gives 128, white 128 + 127 = 255,
            // and the blue of the help disc, with a qGray of 81, gives 168. Alpha is kept, so the
            // outline stays the same.
            int grey = 128 + qGray(row[x]) / 2;
            row[x] = qRgba(grey, grey, grey, qAlpha(row[x]));
        }
    }
    return image;
}
} // namespace

QIcon pictureButtonIcon(Picture picture) {
    QImage normal = draw(picture);
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(normal), QIcon::Normal);
    icon.addPixmap(QPixmap::fromImage(greyed(normal)), QIcon::Disabled);
    return icon;
}

QIcon applicationIcon() {
    // Pictures drawn from the SVG at build time, in the sizes an X11 window manager asks for: set from
    // the SVG, each start would read it and draw it six times.
    QIcon sized;
    // Read as PNG and nothing else: a reader left to find the format loads every image plugin to ask
    // it.
    for (int size : {16, 24, 32, 48, 64, 128}) {
        QImageReader reader(QStringLiteral(":/window_icon/kodrava2-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        // A picture that cannot be read arrives as a null pixmap, which QIcon leaves out; the
        // other sizes still serve.
        sized.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return sized;
}

namespace {

// Paints one of the small pictures below on a clear 16 by 16 canvas. Many of their coordinates end
// in .5: a line one pixel wide then covers exactly one row or column and stays sharp despite the
// antialiasing.
QPixmap drawn16(void (*draw)(QPainter&)) {
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    // Finishes the painting before the pixels are read for the pixmap.
    p.end();
    return QPixmap::fromImage(image);
}

void drawClosedFolder(QPainter& p) {
    p.setPen(QColor(150, 110, 20));
    p.setBrush(QColor(235, 190, 70));
    p.drawPolygon(QPolygonF({QPointF(1.5, 3.5), QPointF(6, 3.5), QPointF(7.5, 5), QPointF(14.5, 5),
                             QPointF(14.5, 13.5), QPointF(1.5, 13.5)}));
    p.setPen(QColor(250, 220, 130));
    p.drawLine(QPointF(2.5, 6.5), QPointF(13.5, 6.5));
}

// The back of the folder comes first, then the lighter, slanted front that covers its lower part.
void drawOpenFolder(QPainter& p) {
    p.setPen(QColor(150, 110, 20));
    p.setBrush(QColor(215, 165, 50));
    p.drawPolygon(QPolygonF({QPointF(1.5, 3.5), QPointF(6, 3.5), QPointF(7.5, 5), QPointF(13.5, 5),
                             QPointF(13.5, 7.5), QPointF(1.5, 13.5)}));
    p.setBrush(QColor(245, 205, 95));
    p.drawPolygon(QPolygonF({QPointF(4, 7.5), QPointF(15.5, 7.5), QPointF(12.5, 13.5), QPointF(1.5, 13.5)}));
}

void drawDrive(QPainter& p) {
    p.setPen(QColor(70, 70, 70));
    p.setBrush(QColor(200, 200, 200));
    p.drawRoundedRect(QRectF(1.5, 5.5, 13, 6), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 170, 60));
    p.drawEllipse(QRectF(11, 7.5, 2, 2));
}

// Two separate strokes, the second 5 pixels to the right of the first; a single polyline would
// join them.
void drawOverflowArrow(QPainter& p) {
    p.setPen(QPen(QColor(60, 60, 60), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(3.5, 4.5), QPointF(7, 8), QPointF(3.5, 11.5)}));
    p.drawPolyline(QPolygonF({QPointF(8.5, 4.5), QPointF(12, 8), QPointF(8.5, 11.5)}));
}

} // namespace

QIcon overflowArrowIcon() {
    return QIcon(drawn16(drawOverflowArrow));
}

// Drawn here rather than taken from the desktop's icon theme: looking a name up in the theme reads
// its index files, some milliseconds at every start.
QIcon folderIcon(bool open) {
    // Nothing is cached: each call paints the picture anew, so a caller that fills many lines does
    // better to keep the icon.
    return QIcon(drawn16(open ? drawOpenFolder : drawClosedFolder));
}

QIcon driveIcon() {
    return QIcon(drawn16(drawDrive));
}

} // namespace kd2::gui
