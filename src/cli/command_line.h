// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <string>

namespace kd2 {

// The command line: `kodrava2 plan|run|undo …` calls the engine with the values given and prints what
// it returns, as text or as JSON for scripts. Returns the process's exit status. `firstStart` is called once
// the command line is parsed, before a verb that reads the support files (plan, run, undo) starts.
int runCommandLine(int argc, char** argv, void (*firstStart)() = nullptr);
// `kodrava2 --version` alone needs neither the catalogue nor the parser: answered before either is
// set up. Returns false, having done nothing, for any other command line.
bool answerVersionQuery(int argc, char** argv);
// Whether `word` names one of the command line's verbs.
bool isVerb(const std::string& word);

} // namespace kd2
