// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <string>

// What the window says when its support files cannot serve it, in the window's words; the main
// window's texts name them too.
namespace kd2::support_texts {

inline std::string missingSupportFile(const std::string& fileName) {
    return "Chýba súbor " + fileName + "!!!. Program naištalujte znova. Program sa ukončí!";
}
inline std::string templateTooLong(long long maxBytes) {
    return "Súbor kd2.for je dlhší ako " + std::to_string(maxBytes) +
           " bajtov. Program nainštalujte znova. Program sa ukončí!";
}

} // namespace kd2::support_texts
