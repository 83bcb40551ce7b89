// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <string>

namespace kd2 {

// Appends the index text of a new name to `out`. `sum` is the start index plus the number of files;
// `index` is the number going into the name. Pads with zeros to the digits of the largest index. No
// text (false, `out` unchanged: the name keeps the old one) for a negative index with a sum above
// 10, and for any sum above 10000. A plan of ten thousand names makes no string of its own for each
// index.
bool appendIndexText(std::string& out, long long sum, long long index);

} // namespace kd2
