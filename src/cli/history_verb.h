// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <optional>
#include <string>

namespace kd2 {

// `history`: the journal's runs, newest first, each with its state read from the disk now. Returns
// the exit status.
int historyVerb(bool json);

// The register file an undo takes from the journal: with `last`, the newest run (not an undo) that
// is not undone; with "@N" as FILE, the entry numbered N. Nothing, with the reason printed and
// `status` set, where there is none; FILE itself where it names no entry.
struct UndoTarget {
    std::optional<std::string> file;
    int status = 0;
};
UndoTarget undoTarget(const std::string& file, bool last, bool json);

} // namespace kd2
