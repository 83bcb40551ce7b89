// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kd2 {

// GDI's styles that draw nothing: the null pen and the hollow brush; and the hatched brush.
constexpr int PsNull = 5, BsNull = 1, BsHatched = 2;

// The objects a metafile creates and selects, as GDI holds them.
struct MetafilePen {
    int style = 0;        // PS_SOLID … PS_NULL in the low bits, caps and joins above
    double width = 0;     // logical units; 0 is one pixel
    bool cosmetic = true; // as CreatePen: a dashed pen wider than a pixel is drawn solid
    QColor colour = Qt::black;
    std::vector<double> dashes; // PS_USERSTYLE, in logical units
};
struct MetafileBrush {
    int style = 0; // BS_SOLID, BS_NULL, BS_HATCHED, a pattern
    QColor colour = Qt::white;
    int hatch = 0;
    QImage pattern; // BS_PATTERN and BS_DIBPATTERN
};
struct MetafileFont {
    double height = 0; // negative: the characters' height; positive: the cell's
    int weight = 400;
    bool italic = false, underline = false, strikeOut = false;
    double escapement = 0; // tenths of a degree, counterclockwise
    int charset = 0;       // how the 8-bit text of the records drawn in it is encoded
    QString face;
};

// The 8-bit text of a record drawn in a font of `charset` (ANSI_CHARSET 0, EASTEUROPE_CHARSET 238
// for Slovak, RUSSIAN_CHARSET 204 …), as the Windows code page of that charset reads it; byte for
// byte as Latin-1 where there is none (the symbol fonts).
QString metafileText(std::string_view bytes, int charset);
// A palette or a region: it takes a slot, as GDI's do, and selecting it changes nothing drawn.
struct MetafileOther {};
using MetafileObject = std::variant<std::monostate, MetafilePen, MetafileBrush, MetafileFont, MetafileOther>;

// What SaveDC keeps and RestoreDC brings back.
struct DeviceContext {
    MetafilePen pen;
    MetafileBrush brush;
    MetafileFont font;
    QColor textColour = Qt::black, background = Qt::white;
    bool opaque = true, winding = false, clockwise = false;
    int textAlign = 0, rop2 = 13, mapMode = 1;
    QPointF windowOrg{0, 0}, windowExt{1, 1}, viewportOrg{0, 0}, viewportExt{1, 1};
    QTransform world;
    QPointF position;
    std::optional<QPainterPath> clip; // in the picture's pixels
};

enum class Curve { Arc, Chord, Pie };

// GDI's drawing of a metafile's records on a QPainter. Records give logical coordinates; the
// mapping mode, the window and viewport and the world transform take them to the device, and
// `deviceToImage` takes the device onto the picture. Everything is drawn in the picture's own pixels,
// so pens, hatches and fonts keep their size on the device as GDI keeps them; shapes reaching far
// beyond the picture are cut to a margin around it first, so huge coordinates cost no more than
// small ones. After `seconds` the canvas stops drawing and the picture is what was drawn so far.
class MetafileCanvas {
  public:
    MetafileCanvas(QImage& image, QTransform deviceToImage, double devicePixelsPerMm, double seconds);
    bool overTime() const;
    DeviceContext& dc() { return dc_; }
    QSize pictureSize() const { return image_.size(); }

    // Objects: EMF names each one's slot, WMF takes the first free one.
    void createObject(std::size_t slot, MetafileObject object);
    void addObject(MetafileObject object);
    void selectObject(std::size_t slot);
    void deleteObject(std::size_t slot);
    void selectStockObject(std::uint32_t which);
    void save();
    void restore(int which);

    void setMapMode(int mode);
    void scaleViewport(double xNum, double xDenom, double yNum, double yDenom);
    void scaleWindow(double xNum, double xDenom, double yNum, double yDenom);
    void modifyWorld(const QTransform& t, int mode);

    void moveTo(QPointF p);
    void lineTo(QPointF p);
    void polyline(const QPolygonF& points, bool fromPosition);
    void polygons(const std::vector<QPolygonF>& polygons);
    void polylines(const std::vector<QPolygonF>& polylines);
    void bezier(const QPolygonF& points, bool fromPosition);
    void rectangle(QRectF box);
    void roundRectangle(QRectF box, QSizeF corner);
    void ellipse(QRectF box);
    void curve(Curve kind, QRectF box, QPointF start, QPointF end, bool fromPosition = false);
    void setPixel(QPointF at, QColor colour);

    void beginPath();
    void endPath() { pathOpen_ = false; }
    void abortPath();
    void closeFigure();
    void fillPath(bool fill, bool stroke);
    void selectClipPath(int mode);
    void combineClip(QPainterPath shape, int mode);
    void intersectClip(QRectF box);
    void excludeClip(QRectF box);
    void resetClip();
    // A region the file gives in the device's own units, combined with the clip by `mode` (RGN_AND …
    // RGN_COPY).
    void clipToDeviceRectangles(const std::vector<QRectF>& rectangles, int mode);

    // Text at `at`, each character `advances` apart where given (logical units); `box` is filled
    // with the background colour when `opaqueBox`.
    void text(QPointF at, const QString& text, const std::vector<double>& advances, bool opaqueBox,
              QRectF box);
    // A bitmap over `box`, its `source` part; `rop` is the raster operation.
    void bitmap(QRectF box, const QImage& image, QRectF source, std::uint32_t rop);
    // A raster operation without a source: the brush, black, white or the inverse over `box`.
    void patternBlit(QRectF box, std::uint32_t rop);

    // Where logical coordinates land on the picture now.
    QTransform toImage() const;

  private:
    void draw(QPainterPath shape, bool fill, bool stroke);
    void drawOnImage(QPainterPath shape, bool fill, bool stroke);
    QPainterPath bounded(const QPainterPath& shape, bool closed) const;
    bool prepare(); // the clip and the raster operation; false when nothing is drawn
    QPen pen() const;
    QBrush brush() const;
    double pixelsPerUnit() const;
    QPainterPath curvePath(Curve kind, QRectF box, QPointF start, QPointF end) const;

    QImage& image_;
    QPainter painter_;
    QTransform deviceToImage_;
    double pixelsPerMm_;
    QElapsedTimer clock_;
    double seconds_;
    DeviceContext dc_;
    std::vector<DeviceContext> saved_;
    std::vector<MetafileObject> objects_;
    bool pathOpen_ = false;
    QPainterPath path_; // in the picture's pixels
};

} // namespace kd2
