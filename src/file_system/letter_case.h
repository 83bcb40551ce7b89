// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kd2 {

// How a volume tells names apart: byte for byte, or with letter case ignored (exFAT and FAT camera
// cards, NTFS, an ext4 folder with the casefold attribute).
enum class LetterCase { Significant, Ignored };

// The name as a volume that ignores letter case compares it: every letter in upper case, as the
// upcase tables of exFAT and NTFS map it (ASCII directly, other letters of UTF-8 through the C
// library's Unicode tables). Bytes that are not UTF-8 stay as they are.
std::string caseFolded(std::string_view name);

// The name with the case of every letter turned round (a.JPG -> A.jpg); the name itself when it has
// no letter.
std::string caseTurned(std::string_view name);

// The name with the case of its ASCII letters turned round, every other byte kept (ı.jpg -> ı.JPG).
std::string asciiCaseTurned(std::string_view name);

// caseFolded(a) == caseFolded(b), without building either for ASCII names.
bool equalIgnoringCase(std::string_view a, std::string_view b);
// The same bytes but for the case of ASCII letters: names that every volume ignoring letter case
// takes for one, whatever it makes of other letters.
bool equalIgnoringAsciiCase(std::string_view a, std::string_view b);
// A hash that names equal by equalIgnoringCase share, so one index serves the exact lookup and the
// one ignoring case. ASCII names cost a pass of eight bytes at a time on the stack.
std::size_t hashIgnoringCase(std::string_view name);

} // namespace kd2
