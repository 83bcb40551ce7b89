// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "register/pair_count.h"

namespace kd2 {

std::optional<std::int32_t> registerPairCount(const LineList& file) {
    for (std::size_t line = 2; line < file.size(); line += 2)
        if (file.line(line) == " ") return static_cast<std::int32_t>((line - 2) / 2);
    return std::nullopt;
}

} // namespace kd2
