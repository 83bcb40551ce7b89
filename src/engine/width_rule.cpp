// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "engine/width_rule.h"

namespace kd2 {

std::optional<std::string> indexText(long long sum, long long index) {
    if (sum <= 10) return std::to_string(index);
    if (sum > 10000 || index < 0) return std::nullopt;
    std::size_t width = sum <= 100 ? 2 : sum <= 1000 ? 3 : 4;
    std::string digits = std::to_string(index);
    if (digits.size() > width) return std::nullopt;
    return std::string(width - digits.size(), '0') + digits;
}

} // namespace kd2
