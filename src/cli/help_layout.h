// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <CLI/CLI.hpp>

#include <memory>
#include <string>
#include <vector>

namespace kd2 {

// The help's layout: each option on one line, without the parser's lists of the options it excludes
// (the descriptions say the few that matter, in words), and no blank line after the footer.
std::shared_ptr<CLI::Formatter> plainHelp();
// Ends `verb`'s help with `examples` under "Examples:", then the exit statuses; both in the
// messages' language when the help is shown.
void endHelpWithExamples(CLI::App& verb, std::vector<std::string> examples);

} // namespace kd2
