// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kd2::test {

// A small drawing written as a Windows metafile or as an enhanced metafile, record by record, so the
// tests know what every pixel of the picture should be. Coordinates are logical units; the picture
// is `width` x `height` pixels, and `unitsPerPixel` logical units make one pixel (1 draws in
// pixels; more than 1 switches to an anisotropic mapping mode).
namespace draw {

enum class Hatch { Horizontal = 0, Vertical = 1, Cross = 4, DiagonalCross = 5 };

struct SolidBrush {
    QColor colour;
};
struct HatchBrush {
    Hatch style;
    QColor colour;
};
struct NullBrush {};
// A brush of a bitmap, 24 bits a pixel, rows from the top, repeated over the shape.
struct PatternBrush {
    int columns, rows;
    std::vector<QColor> pixels;
};
enum class PenStyle { Solid = 0, Dash = 1, Dot = 2 };
struct Pen {
    int width;
    QColor colour;
    PenStyle style = PenStyle::Solid;
};
struct NullPen {};
// Drawing modes of the records that follow.
struct CopyPen {};
struct TransparentBackground {};
// The colour between a hatch's lines, where the background is opaque.
struct BackgroundColour {
    QColor colour;
};
struct Rectangle {
    QRect box; // the records hold its left, top, and x + width and y + height as right and bottom
};
struct Ellipse {
    QRect box;
};
// A part of the ellipse in `box`, from where the ray from its centre through `start` meets it,
// counterclockwise to the ray through `end`: the curve alone, with the two radii, or with the chord.
enum class Curve { Arc, Pie, Chord };
struct EllipsePart {
    Curve curve;
    QRect box;
    QPoint start, end;
};
// A rectangle whose corners are quarters of an ellipse `corner` wide and high.
struct RoundRectangle {
    QRect box;
    QSize corner;
};
struct Polyline {
    std::vector<QPoint> points;
};
// Polygons filled as one shape: by the alternate rule (the default) a polygon inside another is a
// hole; by the winding rule it is a hole only where it runs the other way round.
struct PolyPolygon {
    std::vector<std::vector<QPoint>> polygons;
};
struct FillMode {
    bool winding;
};
// Text drawn with its top-left corner at `at`, in a font `height` units high.
struct Text {
    QPoint at;
    std::string text;
    QColor colour;
    int height;
};
// A device-independent bitmap of 24 bits a pixel, rows from the top, stretched over `box`.
struct Bitmap {
    QRect box;
    int columns, rows;
    std::vector<QColor> pixels;
};

} // namespace draw

using Record =
    std::variant<draw::SolidBrush, draw::HatchBrush, draw::NullBrush, draw::PatternBrush, draw::Pen,
                 draw::NullPen, draw::CopyPen, draw::TransparentBackground, draw::BackgroundColour,
                 draw::Rectangle, draw::Ellipse, draw::EllipsePart, draw::RoundRectangle, draw::Polyline,
                 draw::PolyPolygon, draw::FillMode, draw::Text, draw::Bitmap>;

// An enhanced metafile's header as the program that wrote it fills it in: the reference device it
// drew for, the picture's frame and the bounds of what it drew. The frame and the bounds are written
// as the records' rectangles are, left, top, and x + width and y + height as right and bottom.
struct ReferenceDevice {
    QSize pixels;      // szlDevice
    QSize millimetres; // szlMillimeters, and szlMicrometers a thousand times that
    QRect frame;       // rclFrame, in 0.01 mm
    QRect bounds;      // rclBounds, in the device's pixels
};

// Without a reference device, an enhanced metafile's header is a 96-dpi screen's, its frame and
// bounds the whole drawing at a pixel a device pixel.
struct Drawing {
    int width, height;
    int unitsPerPixel = 1;
    std::vector<Record> records;
    std::optional<ReferenceDevice> device = std::nullopt;
    // A Windows metafile's logical units an inch; by default 96 pixels' worth.
    std::optional<int> unitsPerInch = std::nullopt;
};

std::string windowsMetafileOf(const Drawing& drawing);
std::string enhancedMetafileOf(const Drawing& drawing);

} // namespace kd2::test
