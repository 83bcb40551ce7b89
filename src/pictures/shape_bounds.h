// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <QPainterPath>
#include <QRectF>

namespace kd2 {

// The part of `shape` within `limit`: the shape itself when it lies inside, else its outline as
// polygons cut to the limit, closed ones (`closed`, for filling) so that every point inside the
// limit is filled as before, open ones as the pieces of their lines that cross it. A shape with a
// point that is not a number is nothing. Drawing then costs what the limit holds, however far the
// shape's coordinates reach.
QPainterPath withinLimit(const QPainterPath& shape, const QRectF& limit, bool closed);

// Appends `more` to `path` as GDI builds a path: a figure that starts where the path's last open
// figure ends continues it.
void appendPath(QPainterPath& path, const QPainterPath& more);

} // namespace kd2
