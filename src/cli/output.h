// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "cli/outcome.h"

#include <string>

namespace kd2 {

// Writes what a verb did and returns its exit status: the notes on stderr; on stdout the pairs, one
// a line ("old >>> new", an undo's "new undo old", the mark after a run), or with `json` one object
// of the scripts' schema instead.
int finish(const Outcome& outcome, bool json);
// The one JSON object for scripts (schema 2), without its line end.
std::string jsonOf(const Outcome& outcome);
// Prints a usage error or a refusal to start and returns exit status 2.
int failUsage(const std::string& message);

} // namespace kd2
