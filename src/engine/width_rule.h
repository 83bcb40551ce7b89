// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <optional>
#include <string>

namespace kd2 {

// The index text of a new name. `sum` is the start index plus the number of files; `index` is the
// number going into the name. Pads with zeros to the digits of the largest index. No text (the
// name keeps the old one) for a negative index with a sum above 10, and for any sum above 10000.
std::optional<std::string> indexText(long long sum, long long index);
// The same text appended to `out`; false, with `out` unchanged, where there is none. A plan of ten
// thousand names makes no string of its own for each index.
bool appendIndexText(std::string& out, long long sum, long long index);

} // namespace kd2
