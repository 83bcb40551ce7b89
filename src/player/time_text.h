// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <cstdint>
#include <string>

namespace kd2 {

// "M:SS" of a count of whole seconds; the minutes go on past 59, there is no hours field.
std::string timeText(std::int32_t seconds);

} // namespace kd2
