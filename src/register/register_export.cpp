// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "register/register_export.h"

#include "file_system/whole_file.h"
#include "messages/errors.h"
#include "register/register_texts.h"

namespace kd2 {

// Turns a register's pairs into the text of a register file and writes it, refusing a directory
// path with a line break before the template is loaded.
void checkRegisterDirectory(const std::string& directory) {
    if (directory.find_first_of("\r\n") != std::string::npos)
        throw PlatformError(register_texts::lineBreakInDirectory(directory));
}

LineList exportedLines(const SupportFiles& support, const RegisterPairs& reg) {
    checkRegisterDirectory(reg.directory);
    LineList lines;
    support.loadTemplate(lines);
    return registerLines(reg, std::move(lines));
}

void exportRegister(const SupportFiles& support, const RegisterPairs& reg, const std::string& file) {
    // The lines are complete before writeWholeFile is called, so a refused directory or an
    // unreadable template throws with the target file untouched.
    writeWholeFile(file, exportedLines(support, reg).text());
}

} // namespace kd2
