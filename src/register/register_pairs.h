// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "controls/line_list.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace kd2 {

inline constexpr const char* RegisterFilter = "Kodrava 2  * . kd2|*.kd2|Kodrava 1  * . reg|*.reg|All|*.*";

// A register file's content: the directory of line 0 and the pairs, old name then new name.
struct RegisterPairs {
    struct Pair {
        std::string oldName, newName;
    };
    std::string directory;
    std::vector<Pair> pairs;
};

// The export: `reg` laid over the line template's lines, as the file's lines. Every pair given is
// laid in order (after an import the window's lists hold the template's blanks after the pairs, and
// they go over blanks); the pairs before the first whose old name is empty or a single blank are the
// named ones, and the template grows until they and their end mark fit, so the file always reads back.
LineList registerLines(const RegisterPairs& reg, LineList templateLines);

// The import: the pairs of a register file's lines, up to their end mark (a single blank on the first
// even line from 2 on); nothing when the end mark is missing.
std::optional<RegisterPairs> registerPairsOf(const LineList& file);

// The undo check's verdict.
struct UndoCheck {
    // The first pair whose new name is not an entry of the register's directory, of any kind, with
    // exactly that name (on a volume that ignores letter case, that name in any case); nothing when
    // every one is there.
    std::optional<std::size_t> missing;
    bool passed() const { return !missing; }
};

// Reads the register's directory once. A directory that is not absolute or cannot be read holds
// nothing: the first pair is missing.
UndoCheck checkUndo(const RegisterPairs& reg);

} // namespace kd2
