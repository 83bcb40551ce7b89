// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "register/register_texts.h"
#include "settings/support_texts.h"

#include <string>

// The main window's messages that are ours, in its language and manner: where it refuses what would
// lose or mislead (no printer to print on, a file that is no register, a register that could not be
// read back, a template far too long), it says so.
namespace kd2::main_window_texts {

inline constexpr const char* NoPrinter = "Nie je nainštalovaná žiadna tlačiareň.";
inline std::string noRegister(const std::string& path) {
    return "Súbor " + path + " nie je register: chýba koniec zoznamu mien.";
}
using register_texts::lineBreakInDirectory;
using support_texts::templateTooLong;

} // namespace kd2::main_window_texts
