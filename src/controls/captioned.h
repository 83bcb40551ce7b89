// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

namespace kd2 {

// A control's caption and its hint, as a window's table of texts keeps them.
struct Captioned {
    const char* caption;
    const char* hint;
};

} // namespace kd2
