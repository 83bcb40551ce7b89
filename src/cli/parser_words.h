// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <CLI/CLI.hpp>

#include <string>

namespace kd2 {

// The argument parser (CLI11) writes its help and its errors in English words of its own; these
// put them in the language of the messages, as the tool's own texts are.

// Before anything is added to `app`: the descriptions of its help and version flags, and its error
// messages ("Could not convert: --start = many", then "Run with --help for more information.").
void speakParserWords(CLI::App& app);
// Just before the help is shown: the words of its layout ("Usage", "Options", …) and every
// description and group, looked up by the English they were given in. The footers speak for
// themselves (help_layout.h).
void translateHelp(CLI::App& app);
// One of the parser's error texts in the language of the messages; a text of a shape not known
// stays as the parser wrote it.
std::string translatedParserError(const std::string& text);

} // namespace kd2
