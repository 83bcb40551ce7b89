// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "pictures/metafile_canvas.h"
#include "pictures/record_bytes.h"

#include <vector>

// The fields and the objects of Windows metafile records, each read within its record.
namespace kd2::wmf {

QColor colourAt(const RecordBytes& r, std::size_t at);
QPointF yx(const RecordBytes& r, std::size_t at);
QRectF boxAt(const RecordBytes& r, std::size_t at);
QPolygonF pointsAt(const RecordBytes& r, std::size_t at, std::size_t count);
std::vector<QPolygonF> polygons(const RecordBytes& r);
MetafileFont fontAt(const RecordBytes& r);
void textOut(const RecordBytes& r, MetafileCanvas& canvas);
void extTextOut(const RecordBytes& r, MetafileCanvas& canvas);
void drawBitmap(const RecordBytes& r, std::size_t dibAt, QRectF box, QRectF source, MetafileCanvas& canvas);
void blit(const RecordBytes& r, int function, MetafileCanvas& canvas);
void stretchDib(const RecordBytes& r, MetafileCanvas& canvas);
MetafileBrush patternBrush(const RecordBytes& r);

} // namespace kd2::wmf
