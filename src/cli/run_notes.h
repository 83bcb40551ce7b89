// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "cli/outcome.h"
#include "messages/texts.h"

#include <string>
#include <string_view>
#include <vector>

namespace kd2 {

inline constexpr EnglishText NoRegularFileAfterRename =
    english("renamed, but no regular file stands under the new name");

// Why a pair of a run is "ERR": the failed rename's error text, or that no regular file stands under
// the name it was renamed to; in the messages' language.
std::string failureText(const PairResult& pair);
// The note on stderr for a pair renamed `fromTo` ("from -> to") whose rename reported `error` though
// its file now bears the name `to`: its mark says OK, and the error is not lost.
std::string renamedDespiteErrorText(const std::string& fromTo, int error, const std::string& to);
// Each pair renamed despite an error, each failed pair with its cause, as "from -> to: why".
std::vector<std::string> runNotes(const Outcome& outcome);
// What a rolled-back run (run --atomic) says on stderr: the pair that failed and why, what was
// renamed back, and each pair that could not be put back with how to finish the job.
std::vector<std::string> rollbackNotes(const Outcome& outcome, const std::string& registerFile);
// The last line on stderr after a run, an undo or a resume, after the pairs: how many pairs were
// renamed and how many failed, and those renamed back (BACK) or found already in place (ALREADY)
// when there are any. The counts are the JSON's.
std::string closingLine(const Outcome& outcome);
// Every pair the rolled-back run had renamed bears its old name again.
bool everyPairPutBack(const RunResult& run);

} // namespace kd2
