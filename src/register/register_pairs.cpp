// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "register/register_pairs.h"

#include "file_system/case_probe.h"
#include "file_system/directory.h"
#include "messages/errors.h"
#include "register/pair_count.h"

#include <algorithm>
#include <string_view>

namespace kd2 {
namespace {

// Pairs that carry names: those before the first old name that is empty or a single blank (a file
// name is never a single blank; after an import the blanks are the template's).
std::size_t namedPairs(const RegisterPairs& reg) {
    std::size_t n = 0;
    while (n < reg.pairs.size() && !reg.pairs[n].oldName.empty() && reg.pairs[n].oldName != " ")
        ++n;
    return n;
}

// A template too short for the pairs would lose the last ones and the end mark; the file must always
// read back, so the buffer grows by template lines until lines 0 to 2n + 2 are there. A template that
// ends with a line break loads with an empty last line, which is no template line: the added lines
// go before it, so the file still ends with the template's break.
void extendTemplate(LineList& buffer, std::size_t lines) {
    std::size_t last = buffer.size() - 1;
    bool finalBreak = last > 0 && buffer.line(last).empty();
    if (!finalBreak) {
        buffer.extendTo(lines, " ");
        return;
    }
    if (last >= lines) return;
    buffer.put(last, " ");
    buffer.extendTo(lines + 1, " ");
    buffer.put(lines, "");
}

// The register's directory as one reading. A directory that is not absolute names no place of its
// own, and one that cannot be read holds nothing: every lookup in it misses.
DirectorySnapshot readRegisterDirectory(const std::string& directory) {
    if (directory.empty() || directory[0] != '/') return {};
    try {
        return DirectorySnapshot::read(directory);
    } catch (const PlatformError&) {
        return {};
    }
}

} // namespace

LineList registerLines(const RegisterPairs& reg, LineList lines) {
    const std::size_t named = namedPairs(reg);
    extendTemplate(lines, 2 * named + 3);
    lines.put(0, reg.directory);
    for (std::size_t k = 0; k < reg.pairs.size(); ++k) {
        lines.put(static_cast<long long>(2 * k + 1), reg.pairs[k].oldName);
        lines.put(static_cast<long long>(2 * k + 2), reg.pairs[k].newName);
    }
    // The import finds the pairs' end only at a single blank on line 2n + 2; a template whose lines
    // hold anything else would leave a file that cannot be read back, so the end mark is written here.
    auto afterPairs = static_cast<long long>(2 * std::max<std::size_t>(named, 1));
    lines.put(afterPairs + 1, " ");
    lines.put(afterPairs + 2, " ");
    return lines;
}

std::optional<RegisterPairs> registerPairsOf(const LineList& file) {
    auto n = registerPairCount(file);
    if (!n) return std::nullopt;
    RegisterPairs reg{file.line(0), {}};
    reg.pairs.reserve(static_cast<std::size_t>(*n));
    for (std::size_t k = 0; k < static_cast<std::size_t>(*n); ++k)
        reg.pairs.push_back({file.line(2 * k + 1), file.line(2 * k + 2)});
    return reg;
}

UndoCheck checkUndo(const RegisterPairs& reg) {
    DirectorySnapshot directory = readRegisterDirectory(reg.directory);
    // On a card that ignores letter case a new name is there when the card finds it, as the run will.
    VolumeRules volume = probeVolume(reg.directory, directory);
    for (std::size_t k = 0; k < reg.pairs.size(); ++k) {
        const std::string& name = reg.pairs[k].newName;
        if (name.empty() || !volumeFinds(directory, name, volume)) return {k};
    }
    return {};
}

} // namespace kd2
