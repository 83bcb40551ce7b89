// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <string>

namespace kd2::test {

// The value of one field of `pdfinfo`'s report on a PDF file ("Title", "Pages"); empty when absent.
std::string pdfInfo(const std::string& file, const std::string& field);
// The text of a PDF file as `pdftotext -layout` reads it back.
std::string pdfText(const std::string& file);

} // namespace kd2::test
