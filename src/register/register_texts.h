// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <string>

// The register's own refusals, in the window's words; the main window's texts name them too.
namespace kd2::register_texts {

inline std::string lineBreakInDirectory(const std::string& directory) {
    return "Register nie je možné uložiť: cesta k pracovnému adresáru obsahuje znak konca riadka: " +
           directory;
}

} // namespace kd2::register_texts
