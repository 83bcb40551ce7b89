// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "cli/outcome.h"

namespace kd2 {

// Words one rename for display and records a refusal. The new name comes first when exactly one of
// `undo` and `back` holds, so an undo rolled back reads old to new.
std::string Outcome::renameText(std::size_t k, bool back) const {
    bool newFirst = undo != back;
    const std::string& from = newFirst ? newNames[k] : oldNames[k];
    const std::string& to = newFirst ? oldNames[k] : newNames[k];
    return from + " -> " + to;
}

int Outcome::refuse(Refusal why) {
    for (const Said& line : why.lines)
        note(line.local);
    // Moved only after the loop has read its lines.
    refusal = std::move(why);
    return status = Refused;
}

} // namespace kd2
