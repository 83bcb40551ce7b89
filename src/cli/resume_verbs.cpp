// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "cli/resume_verbs.h"

#include "cli/report.h"
#include "cli/session.h"
#include "cli/verdict.h"
#include "file_system/directory.h"
#include "messages/errors.h"
#include "register/both_names.h"

#include <algorithm>
#include <iostream>
#include <nlohmann/json.hpp>

namespace kd2 {
namespace {

struct Resumed {
    RegisterPairs reg;
    std::vector<ResumedPair> marks; // empty when stopped
    std::vector<std::string> messages;
};

void printText(const Resumed& r, ResumeDirection direction) {
    bool back = direction == ResumeDirection::Back;
    std::string text;
    for (std::size_t k = 0; k < r.marks.size(); ++k) {
        const auto& p = r.reg.pairs[k];
        text += back ? p.newName + " undo " + p.oldName : p.oldName + " >>> " + p.newName;
        (text += ' ') += markText(r.marks[k].mark);
        text += '\n';
    }
    std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
}

void printJson(const Resumed& r, ResumeDirection direction) {
    nlohmann::json pairs = nlohmann::json::array();
    for (std::size_t k = 0; k < r.marks.size(); ++k) {
        nlohmann::json pair = {{"old", r.reg.pairs[k].oldName},
                               {"new", r.reg.pairs[k].newName},
                               {"mark", markText(r.marks[k].mark)}};
        addFailureFields(pair, {r.marks[k].mark, r.marks[k].error});
        if (r.marks[k].reservationRemoved) pair["removedReservation"] = r.marks[k].reservation;
        pairs.push_back(std::move(pair));
    }
    nlohmann::json j = {{"mode", direction == ResumeDirection::Back ? "UNDO" : "RENAME"},
                        {"directory", r.reg.directory},
                        {"pairs", std::move(pairs)},
                        {"duplicates", nlohmann::json::array()},
                        {"messages", r.messages}};
    std::cout << j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}

std::ptrdiff_t countOf(const std::vector<ResumedPair>& marks, PairMark mark) {
    return std::count_if(marks.begin(), marks.end(), [mark](const ResumedPair& p) { return p.mark == mark; });
}

// A line for each reservation removed, and for each pair that failed, naming it and why, as the
// run's failures are named.
void notePairs(Resumed& r, ResumeDirection direction) {
    bool back = direction == ResumeDirection::Back;
    for (std::size_t k = 0; k < r.marks.size(); ++k) {
        const ResumedPair& m = r.marks[k];
        if (m.reservationRemoved)
            r.messages.push_back(tr("Removed {0}: an empty file kodrava2 had made to reserve that name for "
                                    "{1}, left by a run cut off before its rename.",
                                    m.reservation, describePair(r.reg, k)));
        const auto& p = r.reg.pairs[k];
        if (m.mark == PairMark::Ok && m.error)
            r.messages.push_back(renamedDespiteErrorText(back ? p.newName + " -> " + p.oldName
                                                              : p.oldName + " -> " + p.newName,
                                                         m.error, back ? p.oldName : p.newName));
        if (m.mark != PairMark::Err) continue;
        std::string why(failureText({PairMark::Err, m.error}));
        if (!m.reservation.empty() && !m.reservationRemoved)
            r.messages.push_back(tr("The empty file {0} that kodrava2 had made to reserve that name for {1} "
                                    "could not be removed: {2}. The pair was left as it is.",
                                    m.reservation, describePair(r.reg, k), why));
        else
            r.messages.push_back((back ? p.newName + " -> " + p.oldName : p.oldName + " -> " + p.newName) +
                                 ": " + why);
    }
}

std::string summary(const std::vector<ResumedPair>& marks, ResumeDirection direction) {
    auto ok = countOf(marks, PairMark::Ok);
    auto err = countOf(marks, PairMark::Err);
    bool back = direction == ResumeDirection::Back;
    if (err)
        return back ? tr("{0} of {1} pairs renamed back to their old names, {2} could not be (ERR); the "
                         "others "
                         "were there already (ALREADY).",
                         ok, marks.size(), err)
                    : tr("{0} of {1} pairs renamed to their new names, {2} could not be (ERR); the others "
                         "were "
                         "there already (ALREADY).",
                         ok, marks.size(), err);
    return back ? tr("{0} of {1} pairs renamed back to their old names; the others were there already "
                     "(ALREADY).",
                     ok, marks.size())
                : tr("{0} of {1} pairs renamed to their new names; the others were there already (ALREADY).",
                     ok, marks.size());
}

int finish(const Resumed& r, ResumeDirection direction, bool json, int status) {
    std::string text;
    for (const auto& m : r.messages)
        text += m + '\n';
    std::cerr.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (json)
        printJson(r, direction);
    else
        printText(r, direction);
    return status;
}

} // namespace

int resumeVerb(const std::string& file, ResumeDirection direction, bool json) {
    if (auto missing = missingSupportFiles(SupportFiles::fromEnvironment())) return failUsage(*missing);
    Resumed r;
    try {
        r.reg = readRegisterPairs(file);
        ResumeCheck check = checkCutOffRun(r.reg);
        if (check.stop) {
            r.messages.push_back(*check.stop);
            return finish(r, direction, json, Refused);
        }
        r.marks = resumeRun(r.reg, check, direction);
    } catch (const PlatformError& e) {
        r.messages.push_back(e.what());
        return finish(r, direction, json, Refused);
    }
    notePairs(r, direction);
    r.messages.push_back(summary(r.marks, direction));
    bool failed = countOf(r.marks, PairMark::Err) > 0;
    return finish(r, direction, json, failed ? Partial : Done);
}

std::vector<std::string> reservationNotes(const std::string& file) {
    std::vector<std::string> notes;
    try {
        RegisterPairs reg = readRegisterPairs(file);
        ResumeCheck check = checkCutOffRun(reg);
        if (const auto& left = check.reservation)
            notes.push_back(tr("{0} is an empty file that kodrava2 made to reserve that name for {1}, left "
                               "by a run cut off before its rename: kodrava2 undo --resume {2} or kodrava2 "
                               "run --resume {2} removes it and goes on.",
                               left->name, describePair(reg, left->pair), file));
        if (const auto& left = check.unmarked)
            notes.push_back(unmarkedReservationText(reg, *left) + " " +
                            tr("If you did not make it, delete {0}; then kodrava2 undo --resume {1} or "
                               "kodrava2 run --resume {1} goes on.",
                               joinPath(reg.directory, left->name), file));
    } catch (const PlatformError&) {
    }
    return notes;
}

std::vector<std::string> resumeHint(const std::string& file) {
    RegisterSeen seen = RegisterSeen::Other;
    try {
        seen = seenInDirectory(readRegisterPairs(file));
    } catch (const PlatformError&) {
    }
    std::vector<std::string> hint;
    if (seen == RegisterSeen::Undone)
        hint.push_back(
            tr("The register {0} is already undone: every old name is back. Nothing was renamed.", file));
    if (seen == RegisterSeen::CutOff)
        hint.push_back(
            tr("The register looks like a run cut off part-way: kodrava2 undo --resume {0} renames back what "
               "it renamed, kodrava2 run --resume {0} finishes it.",
               file));
    auto reservations = reservationNotes(file);
    hint.insert(hint.end(), reservations.begin(), reservations.end());
    return hint;
}

} // namespace kd2
