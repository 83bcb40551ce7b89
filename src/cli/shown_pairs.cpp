// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "cli/shown_pairs.h"

#include "messages/errors.h"
#include "messages/texts.h"

#include <cstring>

namespace kd2 {

// Turns the results of a run into the words and JSON fields the command line shows. pair() joins
// the names a derived class supplies with the run's result at the same index, and leaves mark and
// failure empty when there is no run or it has no result for k. renameText() builds on pair(),
// while addFailureFields() reads the result directly.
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
    // The two flags cancel out: an undo shown with `back` reads old -> new again, like a plain
    // run.
    bool newFirst = pairs.undoing() != back;
    std::string_view from = newFirst ? p.newName : p.oldName, to = newFirst ? p.oldName : p.newName;
    return std::string(from) + " -> " + std::string(to);
}

namespace {
constexpr EnglishText NoRegularFileAfterRename =
    english("renamed, but no regular file stands under the new name");
} // namespace

std::string_view failureText(const PairResult& pair) {
    if (pair.error == 0) return tr(NoRegularFileAfterRename);
    return std::strerror(pair.error);
}

void addFailureFields(nlohmann::json& pair, const PairResult& result) {
    if (result.mark == PairMark::Err) {
        // Error 0 has no system text, so the untranslated msgid is written and "errno" is left
        // out.
        pair["error"] = result.error ? englishSystemText(result.error) : NoRegularFileAfterRename.msgid;
        if (result.error) pair["errno"] = systemErrorName(result.error);
    } else if (result.error) {
        pair["reportedError"] = englishSystemText(result.error);
        pair["reportedErrno"] = systemErrorName(result.error);
    }
    // Tested apart from the mark, so an "ERR" pair can carry these fields as well.
    if (result.backError) {
        pair["backError"] = englishSystemText(result.backError);
        pair["backErrno"] = systemErrorName(result.backError);
    }
}

std::string renamedDespiteErrorText(const std::string& fromTo, int error, std::string_view to) {
    return tr("{0}: the rename reported an error ({1}), yet the file now bears the name {2}: the pair is "
              "marked OK.",
              fromTo, std::strerror(error), to);
}

} // namespace kd2
