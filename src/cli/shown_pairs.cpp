// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "cli/shown_pairs.h"

#include "messages/texts.h"

#include <cstring>

namespace kd2 {

ShownPair ShownPairs::pair(std::int32_t k) const {
    ShownPair shown{oldName(k), newName(k), {}, {}};
    const auto& run = lastRun();
    auto i = static_cast<std::size_t>(k);
    if (!run || i >= run->pairs.size()) return shown;
    const PairResult& result = run->pairs[i];
    shown.mark = markText(result.mark);
    if (result.mark == PairMark::Err) shown.failure = failureText(result);
    return shown;
}

std::string renameText(const ShownPairs& pairs, std::int32_t k, bool back) {
    ShownPair p = pairs.pair(k);
    bool newFirst = pairs.undoing() != back;
    std::string_view from = newFirst ? p.newName : p.oldName, to = newFirst ? p.oldName : p.newName;
    return std::string(from) + " -> " + std::string(to);
}

std::string_view failureText(const PairResult& pair) {
    if (pair.error == 0) return tr("renamed, but no regular file stands under the new name");
    return std::strerror(pair.error);
}

} // namespace kd2
