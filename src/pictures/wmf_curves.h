// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <libwmf/types.h>

namespace kd2 {

// libwmf's raster layer draws curved shapes wrongly: an ellipse gets no fill at all (it fills the
// chord from an angle to the same angle), a chord is filled as the triangle between its ends and the
// centre, and a rounded rectangle keeps square corners. This replaces those entries of the layer's
// function table (and the pie's and the arc's, so that every curve is drawn alike) with ones that
// trace the shape as a polygon and hand it to the layer's own polygon and polyline entries, which
// fill and stroke it with the record's brush and pen as they do any polygon.
// Call after wmf_api_create, before wmf_play.
void traceCurvesAsPolygons(wmfAPI* api);

} // namespace kd2
