// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "controls/controls.h"

#include <algorithm>

namespace kd2 {

// The colours the player's window uses; the last two follow the desktop's colour scheme.
enum class Colour { Maroon, Red, Lime, Yellow, Silver, Olive, Blue, CaptionText, MenuColour };

// A label whose font colour and visibility the handlers change.
struct ColouredLabel : Label {
    ColouredLabel(std::string caption, Colour colour, std::string hint = {})
        : Label(std::move(caption), std::move(hint)), FontColour(colour) {}
    Prop<Colour> FontColour;
    Prop<bool> Visible{true};
};

// A horizontal track bar from 0 to Max. A smaller maximum pulls the position down with it.
struct TrackBar : Control {
    explicit TrackBar(std::string hint) : Control(std::move(hint)) {}
    Prop<int> Max{10};
    Prop<int> Position{0};
    static constexpr int LineSize = 1;
    static constexpr int PageSize = 2;
    void setMax(int max) {
        Max = std::max(max, 0);
        if (Position() > Max()) Position = Max();
    }
    // What the user's dragging does: the position stays within the range.
    void setPosition(int position) { Position = std::clamp(position, 0, Max()); }
};

// The gauge keeps its progress within its range.
inline void setGaugeMax(ProgressIndicator& gauge, long long max) {
    gauge.Max = std::max(max, 0LL);
    if (gauge.Position() > gauge.Max()) gauge.Position = gauge.Max();
}
inline void setGaugeProgress(ProgressIndicator& gauge, long long progress) {
    gauge.Position = std::clamp(progress, 0LL, gauge.Max());
}

} // namespace kd2
