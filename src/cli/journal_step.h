// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "cli/outcome.h"
#include "register/journal.h"

namespace kd2 {

// Writes the run's entry into the journal before its first rename: the outcome then names it. An
// entry that cannot be written refuses the run (false), unless `noJournal` says to go on without a
// way back; with `noJournal` nothing is written.
bool journalOrRefuse(Outcome& out, const RegisterPairs& reg, JournalKind kind, bool noJournal);

// The pairs of the outcome as the register roles hold them before and after the run: an undo's are
// turned round, so that its entry undoes the undo.
RegisterPairs journalPairs(const Outcome& out);

} // namespace kd2
