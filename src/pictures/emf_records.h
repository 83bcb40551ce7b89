// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "pictures/metafile_canvas.h"
#include "pictures/record_bytes.h"

#include <vector>

// The fields and the objects of enhanced metafile records, each read within its record.
namespace kd2::emf {

// Declares the readers that the player of enhanced metafiles calls with one record at a time.
// Those that return a value take the offset of a field or know their record's layout; those that
// take the canvas read a whole record and draw or clip with it.
QColor colourAt(const RecordBytes& r, std::size_t at);
QPointF pointAt(const RecordBytes& r, std::size_t at);
QRectF boxAt(const RecordBytes& r, std::size_t at);
QPolygonF pointsAt(const RecordBytes& r, std::size_t at, std::uint64_t count, bool narrow);
QPolygonF points(const RecordBytes& r, bool narrow);
std::vector<QPolygonF> polygons(const RecordBytes& r, bool narrow);
// `infoAt` is where the record keeps the bitmap's offsets and sizes, not where the bitmap lies.
QImage bitmapAt(const RecordBytes& r, std::size_t infoAt);
// Needs the same `infoAt` as bitmapAt, and the image that it gave.
QRectF sourceOf(const RecordBytes& r, std::size_t infoAt, const QImage& image, QRectF source);
QTransform transformAt(const RecordBytes& r, std::size_t at);
MetafilePen extendedPen(const RecordBytes& r);
MetafileFont fontAt(const RecordBytes& r, std::size_t at);
void text(const RecordBytes& r, MetafileCanvas& canvas, bool wide);
void clipRegion(const RecordBytes& r, MetafileCanvas& canvas);
void blit(const RecordBytes& r, MetafileCanvas& canvas, bool stretched);
void stretchDibits(const RecordBytes& r, MetafileCanvas& canvas);
void setDibits(const RecordBytes& r, MetafileCanvas& canvas);
MetafileBrush patternBrush(const RecordBytes& r);

} // namespace kd2::emf
