// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "controls/controls.h"

#include <string>

namespace kd2 {

// A numeric edit with limits. Its text is what the user typed; value() reads it as a decimal integer
// (anything else reads 0). The value is brought into the limits when the field loses the focus and
// whenever the program sets it, never while the user is still typing.
struct SpinEdit : Control {
    SpinEdit(long long minValue, long long maxValue, long long value, std::string hint);

    Prop<std::string> Text;
    long long MinValue;
    long long MaxValue;

    long long value() const;
    void setValue(long long v);
    void loseFocus() { setValue(value()); }
};

// Reads an optional sign followed by decimal digits within the signed 32-bit range; anything else is 0.
long long readDecimalInteger(const std::string& text);

} // namespace kd2
