// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "controls/line_list.h"

#include <cstdint>
#include <optional>

namespace kd2 {

// The number of pairs a register file's lines hold. Its pairs end at the first even line from 2 on
// that holds a single blank: line 2n + 2 ends n pairs. Nothing when that end mark is missing.
std::optional<std::int32_t> registerPairCount(const LineList& file);

} // namespace kd2
