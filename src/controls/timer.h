// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "controls/event.h"
#include "controls/prop.h"

namespace kd2 {

// A timer model: the event loop (or a test) calls tick() each Interval ms while it is enabled.
struct Timer {
    Timer(int intervalMs, bool enabled) : Interval(intervalMs), Enabled(enabled) {}
    int Interval;
    Prop<bool> Enabled;
    Event OnTimer;
    void tick() {
        if (Enabled()) OnTimer.raise();
    }
};

} // namespace kd2
