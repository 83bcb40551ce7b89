// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <optional>
#include <string>

namespace kd2 {

// A Windows metafile that draws nothing but its frame: the file's own headers and the records that
// set its mapping before the first drawing, then a rectangle over the frame (the placeable header's
// box, or else the window the records set). Scanning it tells where the frame lies in the
// renderer's device units, so the picture shows the whole frame and not only what is drawn in it.
// Nothing when the file has no frame of its own.
std::optional<std::string> windowsMetafileFrame(const std::string& bytes);

} // namespace kd2
