// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "controls/prop.h"
#include "viewer/picture_area.h"

namespace kd2 {

// The scroll box around the picture area: a sunken border and, with auto-scroll, scroll bars
// whenever the area reaches beyond what the box shows.
struct ScrollBox {
    static constexpr int Width = 433;
    static constexpr int Height = 361;
    static constexpr int Border = 2;

    Prop<bool> AutoScroll{true};

    // Whether the area reaches beyond the box's inside on either axis.
    static bool overflows(const PictureArea& area) {
        return area.width() > Width - 2 * Border || area.height() > Height - 2 * Border;
    }
    // Whether scroll bars show.
    bool scrolls(const PictureArea& area) const { return AutoScroll() && overflows(area); }
};

} // namespace kd2
