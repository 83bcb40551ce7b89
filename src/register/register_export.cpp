// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "register/register_export.h"

#include "controls/errors.h"
#include "engine/main_window_texts.h"

namespace kd2 {

void checkRegisterDirectory(const std::string& directory) {
    if (directory.find_first_of("\r\n") != std::string::npos)
        throw PlatformError(main_window_texts::lineBreakInDirectory(directory));
}

LineList exportedLines(const SupportFiles& support, const RegisterPairs& reg) {
    checkRegisterDirectory(reg.directory);
    LineList lines;
    support.loadTemplate(lines);
    return registerLines(reg, std::move(lines));
}

} // namespace kd2
