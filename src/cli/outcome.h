// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "cli/said.h"
#include "engine/listing_order.h"
#include "engine/rename_run.h"
#include "file_system/letter_case.h"
#include "file_system/volume_rules.h"

#include <cstdint>
#include <ctime>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace kd2 {

// Exit statuses, the same for every verb.
enum ExitStatus {
    Done = 0,       // the plan can run; every pair renamed " OK"; support files installed
    Refused = 1,    // the plan or the register cannot run: nothing renamed, nothing written
    Unusable = 2,   // usage error, missing support file, a directory that cannot be read
    Partial = 3,    // the run went through its pairs, and some are marked " ERR"
    RolledBack = 4, // run --atomic met a failing pair and renamed every pair it had done back
    NotPutBack = 5, // run --atomic met a failing pair, and some pair it had done could not be put back
};

// Why a verb renamed nothing: a fixed English token for scripts, the words for the user, and the
// facts a script needs (the name refused, the start index that fits, …).
struct Refusal {
    const char* code;
    std::vector<Said> lines;
    nlohmann::json facts = nlohmann::json::object();
};

// What the plan was made of, as the engine took it.
struct PlanFacts {
    std::string base, extension;
    long long requestedStart = 0, start = 0;
    bool startLowered = false;
    ListingOrder order = ListingOrder::Name;
    LetterCase letterCase = LetterCase::Significant;
    FileSystemKind kind = FileSystemKind::Other;
};

struct RegisterFacts {
    std::string file;
    bool written = false;
};

// The journal's entry a run wrote before its first rename.
struct JournalFacts {
    std::string file;
    int number = 0;
};

// One run of the journal as `history` shows it.
struct HistoryRow {
    int number = 0;
    std::time_t time = 0;
    bool undo = false;
    std::string directory;
    std::size_t pairs = 0;
    const char* state = "";
    std::string file;
};

// Everything a verb did, in the engine's terms, for the text and the JSON alike. The pairs are in the
// register's roles, old name then new name, whichever way the run went (`undo`: new to old).
struct Outcome {
    explicit Outcome(const char* verbName) : verb(verbName) {}

    const char* verb;
    bool resume = false;
    bool undo = false;
    std::optional<std::string> directory;
    std::optional<PlanFacts> plan;
    std::vector<std::string> oldNames, newNames;
    // Outside name order: the time each pair was ordered by, and where it came from.
    std::vector<FileTime> times;
    // The pairs whose new name exists already, in plan order.
    std::vector<std::int32_t> duplicates;
    // After a run: one a pair, and whether it went all or nothing.
    std::optional<RunResult> run;
    bool atomic = false;
    // The empty files a resume removed, by pair.
    std::vector<std::pair<std::size_t, std::string>> removedReservations;
    std::optional<RegisterFacts> registerFile;
    std::optional<JournalFacts> journal;
    // `history` only: the journal's runs, newest first.
    std::optional<std::vector<HistoryRow>> history;
    std::optional<Refusal> refusal;
    // What stderr says, in the messages' language, in order.
    std::vector<std::string> notes;
    int status = Done;

    std::size_t pairCount() const { return oldNames.size(); }
    // Pair k as "from -> to", the way its run renamed it, or with `back` the way a rollback did.
    std::string renameText(std::size_t k, bool back = false) const;
    void note(std::string text) { notes.push_back(std::move(text)); }
    void note(const std::vector<std::string>& texts) {
        notes.insert(notes.end(), texts.begin(), texts.end());
    }
    // Sets the refusal, says its lines, and ends with status Refused.
    int refuse(Refusal why);
};

} // namespace kd2
