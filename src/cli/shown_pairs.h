// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "engine/rename_run.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace kd2 {

// One pair as the command line shows it: the names in the register's roles (old, then new), and the
// run's mark (" OK", " ERR", " BACK") without its blank, empty before a run, and for an "ERR" why.
// Views into the pairs' owner, valid while it lives.
struct ShownPair {
    std::string_view oldName, newName, mark;
    std::string_view failure;
};

// Why a pair of a run is "ERR": the failed rename's error text, or that no regular file stands under
// the name it was renamed to.
std::string_view failureText(const PairResult& pair);
// The same for a script, in words that do not follow the locale: an "ERR" pair's "error" (the C
// library's English text, or ours in English) and "errno" (the symbolic name, where the system
// gave one); a pair whose rename reported an error though its file moved, "reportedError" and
// "reportedErrno"; a pair that could not be put back, its "backError" and "backErrno".
void addFailureFields(nlohmann::json& pair, const PairResult& result);
// The note on stderr for a pair renamed `fromTo` ("from -> to") whose rename reported `error` though
// its file now bears the name `to`: its mark says OK, and the error is not lost.
std::string renamedDespiteErrorText(const std::string& fromTo, int error, std::string_view to);

// The pairs a verb planned or imported, and what its run did with them, as the command line prints
// them: whether they came from the window's model or from the engine alone.
class ShownPairs {
  public:
    virtual ~ShownPairs() = default;
    virtual std::int32_t pairCount() const = 0;
    // The names of pair k, and its mark and failure once a run has been.
    ShownPair pair(std::int32_t k) const;
    // An undo renames each new name back to its old one.
    virtual bool undoing() const = 0;
    // What the last run renamed, pair by pair; nothing when it renamed nothing.
    virtual const std::optional<RunResult>& lastRun() const = 0;

  protected:
    virtual std::string_view oldName(std::int32_t k) const = 0;
    virtual std::string_view newName(std::int32_t k) const = 0;
};

// Pair k as "from -> to", the way the run renamed it (an undo renames the new name back), or with
// `back` the way a rollback renames it back.
std::string renameText(const ShownPairs& pairs, std::int32_t k, bool back = false);

} // namespace kd2
