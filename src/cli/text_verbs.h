// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "cli/verbs.h"

#include <string>

namespace kd2 {

// The verbs as text, from the engine and the register layer alone: the pairs on stdout, and on
// stderr what the window's message boxes and the refusals say. Each returns the exit status.
int planOrRunText(const PlanOptions& o, bool run);
int undoText(const std::string& file);

} // namespace kd2
