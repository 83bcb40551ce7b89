// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <optional>
#include <string>

namespace kd2 {

// Draws the metafile at `path`, an enhanced one or a Windows one, at its own size on the screen
// (within the cap), on white as on paper, and gives the picture as a raster: width and height, then
// one 0xAARRGGBB word a pixel, rows from the top. Nothing when the file is not one that draws.
// Run by the metafile helper, a process of its own, so that no fault of the drawing reaches the
// window and the window's threads do not reach the drawing.
std::optional<std::string> drawMetafile(const std::string& path, bool enhanced);

} // namespace kd2
