// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Every renaming run writes an entry into the journal of runs: in a test process, and in every tool
// it starts, that journal is a scratch folder of the build tree, never the tester's own, whatever a
// test forgets to set. A test that needs a journal of its own sets KODRAVA_STATE itself.
#include <cstdlib>

namespace {

const bool scratchJournal = [] { return setenv("KODRAVA_STATE", KODRAVA_TEST_JOURNAL, 0) == 0; }();

} // namespace
