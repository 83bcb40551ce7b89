// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "cli/session.h"
#include "cli/shown_pairs.h"

#include <ostream>
#include <string>
#include <vector>

namespace kd2 {

// The register view's lines without the trailing ones that are empty or a single blank.
std::vector<std::string> visibleRegister(const LineList& view);
// The pairs on `out`, one line each ("old >>> new", an undo's "new undo old", the mark after a run);
// the window's messages and then `notes` on `err`. With `json`, one object on `out` instead of the
// pairs; `err` gets the same lines.
void printReport(const Session& session, bool json, const std::vector<std::string>& notes, std::ostream& out,
                 std::ostream& err);
// Prints a usage error or a refusal to start and returns exit status 2.
int failUsage(const std::string& message);
// The pairs, one a line: "old >>> new" ("new undo old" for an undo), and the run's mark.
void printPairs(const ShownPairs& pairs, std::ostream& out);
// Each text on a line of its own, written at once: stderr is unbuffered, and a duplicate report of
// 20 000 lines is written once, not line by line.
void printLines(const std::vector<std::string>& lines, std::ostream& err);

} // namespace kd2
