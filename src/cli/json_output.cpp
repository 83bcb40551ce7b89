// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The JSON for scripts: one object of one shape for every verb, every key always there (null where
// it means nothing), built from the engine's facts alone, so the same bytes under every locale and
// setting. doc/kodrava2.schema.json describes it; a change of shape is a new schema number.
#include "cli/output.h"
#include "cli/run_notes.h"
#include "file_system/wall_clock.h"
#include "messages/errors.h"

#include <algorithm>

namespace kd2 {
namespace {

constexpr int Schema = 2;

using nlohmann::json;

json orNull(const std::optional<std::string>& text) {
    return text ? json(*text) : json(nullptr);
}

const char* kindToken(FileSystemKind kind) {
    switch (kind) {
    case FileSystemKind::Fat:
        return "fat";
    case FileSystemKind::Exfat:
        return "exfat";
    case FileSystemKind::Ntfs:
        return "ntfs";
    case FileSystemKind::Other:
        break;
    }
    return "other";
}

const char* orderToken(ListingOrder order) {
    switch (order) {
    case ListingOrder::Taken:
        return "taken";
    case ListingOrder::Modified:
        return "modified";
    case ListingOrder::Name:
        break;
    }
    return "name";
}

// The time a pair was ordered by, where it is not the name order.
void addTime(json& pair, const FileTime& time) {
    pair["time"] = time.time ? json(isoText(*time.time)) : json(nullptr);
    pair["timeSource"] = time.source == TimeSource::Exif       ? json("exif")
                         : time.source == TimeSource::Modified ? json("modified")
                                                               : json(nullptr);
}

json planJson(const std::optional<PlanFacts>& plan) {
    if (!plan) return nullptr;
    return {{"base", plan->base},
            {"extension", plan->extension},
            {"requestedStart", plan->requestedStart},
            {"start", plan->start},
            {"startLowered", plan->startLowered},
            {"order", orderToken(plan->order)},
            {"volume",
             {{"ignoresCase", plan->letterCase == LetterCase::Ignored}, {"kind", kindToken(plan->kind)}}}};
}

json refusalJson(const std::optional<Refusal>& refusal) {
    if (!refusal) return nullptr;
    std::string message;
    for (const Said& line : refusal->lines)
        if (!line.english.empty()) message += (message.empty() ? "" : " ") + line.english;
    json j = refusal->facts;
    j["code"] = refusal->code;
    j["message"] = message;
    return j;
}

// Why a pair failed, and why one could not be put back, in words that do not follow the locale: the
// C library's English text, or ours in English, and the symbolic errno where the system gave one.
void addFailure(json& pair, const PairResult& result) {
    if (result.mark == PairMark::Err) {
        pair["error"] = result.error ? englishSystemText(result.error) : NoRegularFileAfterRename.msgid;
        if (result.error) pair["errno"] = systemErrorName(result.error);
    } else if (result.error) {
        // The rename reported an error, yet the file moved: the pair is OK, and the error not lost.
        pair["reportedError"] = englishSystemText(result.error);
        pair["reportedErrno"] = systemErrorName(result.error);
    }
    if (result.backError) {
        pair["backError"] = englishSystemText(result.backError);
        pair["backErrno"] = systemErrorName(result.backError);
    }
}

json pairsJson(const Outcome& o) {
    json pairs = json::array();
    auto removed = o.removedReservations.begin();
    for (std::size_t k = 0; k < o.pairCount(); ++k) {
        json pair = {{"old", o.oldNames[k]}, {"new", o.newNames[k]}};
        if (k < o.times.size()) addTime(pair, o.times[k]);
        if (o.run && k < o.run->pairs.size()) {
            const PairResult& result = o.run->pairs[k];
            pair["mark"] = result.mark == PairMark::NotRun ? json(nullptr) : json(markText(result.mark));
            addFailure(pair, result);
        }
        if (removed != o.removedReservations.end() && removed->first == k)
            pair["removedReservation"] = (removed++)->second;
        pairs.push_back(std::move(pair));
    }
    return pairs;
}

json duplicatesJson(const Outcome& o) {
    json names = json::array();
    for (std::int32_t k : o.duplicates)
        names.push_back(o.newNames[static_cast<std::size_t>(k)]);
    return names;
}

json runJson(const Outcome& o) {
    if (!o.run) return nullptr;
    auto count = [&](PairMark mark) {
        return std::count_if(o.run->pairs.begin(), o.run->pairs.end(),
                             [mark](const PairResult& p) { return p.mark == mark; });
    };
    return {{"atomic", o.atomic},
            {"renamed", count(PairMark::Ok)},
            {"failed", count(PairMark::Err)},
            {"already", count(PairMark::Already)},
            {"rolledBack", o.run->rolledBack}};
}

json journalJson(const std::optional<JournalFacts>& journal) {
    if (!journal) return nullptr;
    return {{"file", journal->file}, {"number", journal->number}};
}

json historyJson(const std::optional<std::vector<HistoryRow>>& history) {
    if (!history) return nullptr;
    json rows = json::array();
    for (const HistoryRow& row : *history)
        rows.push_back({{"number", row.number},
                        {"time", timeText(row.time, "%Y-%m-%dT%H:%M:%SZ", Zone::Utc)},
                        {"kind", row.undo ? "undo" : "run"},
                        {"directory", row.directory},
                        {"pairs", row.pairs},
                        {"state", row.state},
                        {"file", row.file}});
    return rows;
}

json registerJson(const std::optional<RegisterFacts>& reg) {
    if (!reg) return nullptr;
    return {{"file", reg->file}, {"written", reg->written}};
}

} // namespace

std::string jsonOf(const Outcome& o) {
    json j = {{"schema", Schema},
              {"verb", o.verb},
              {"resume", o.resume},
              {"ok", o.status == Done},
              {"status", o.status},
              {"directory", orNull(o.directory)},
              {"mode", o.history ? json(nullptr) : json(o.undo ? "undo" : "rename")},
              {"refusal", refusalJson(o.refusal)},
              {"plan", planJson(o.plan)},
              {"pairs", pairsJson(o)},
              {"duplicates", duplicatesJson(o)},
              {"run", runJson(o)},
              {"register", registerJson(o.registerFile)},
              {"journal", journalJson(o.journal)},
              {"history", historyJson(o.history)}};
    // File names need not be UTF-8: show what cannot be decoded as replacement characters.
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace kd2
