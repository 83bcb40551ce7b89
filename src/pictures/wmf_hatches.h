// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <libwmf/types.h>

namespace kd2 {

// libwmf's raster layer fills the gaps between a hatch's lines with the background colour whatever
// the background mode, and draws the fill with no regard to the raster operation, where GDI leaves
// the gaps as they were when the mode is transparent. Exporters that write a hatch without a
// background set that mode, and often the background colour to the hatch's own, so the shape comes
// out one solid colour. This wraps the layer's polygon, polygon set and rectangle entries: for a
// hatched brush on a transparent background the hatch's lines are drawn one by one with the
// layer's line entry, each cut to the shape, and then the layer draws the shape's outline alone.
// Call after wmf_api_create, before traceCurvesAsPolygons, so the traced curves are mended too.
void keepHatchGapsTransparent(wmfAPI* api);

} // namespace kd2
