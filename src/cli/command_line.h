// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

namespace kd2 {

// The command line: `kodrava2 plan|run|undo …` drives the main window's handlers as a user would and
// prints what the window would show. Returns the process's exit status.
int runCommandLine(int argc, char** argv);
// `kodrava2 --version` alone needs neither the catalogue nor the parser: answered before either is
// set up. Returns false, having done nothing, for any other command line.
bool answerVersionQuery(int argc, char** argv);

} // namespace kd2
