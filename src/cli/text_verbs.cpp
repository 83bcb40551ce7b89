// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "cli/text_verbs.h"

#include "cli/engine_pairs.h"
#include "cli/report.h"
#include "cli/resume_verbs.h"
#include "cli/rollback.h"
#include "cli/start_up.h"
#include "cli/verdict.h"
#include "file_system/whole_file.h"
#include "main_window/main_window_texts.h"
#include "messages/errors.h"
#include "messages/texts.h"
#include "register/register_export.h"
#include "settings/settings_file.h"

#include <iostream>

namespace kd2 {
namespace {

int printed(const ShownPairs& pairs, const std::vector<std::string>& notes, int status) {
    printLines(notes, std::cerr);
    printPairs(pairs, std::cout);
    return status;
}

// The export as the window makes it into the file its save dialog was given: the template with the
// register's lines laid over it, written whole and flushed. The message of a failure, or nothing.
std::optional<std::string> exportRegister(const SupportFiles& support, const DirectoryPlan& p,
                                          const std::string& file) {
    try {
        RegisterPairs reg{p.directory, {}};
        for (std::size_t k = 0; k < p.names.size(); ++k)
            reg.pairs.push_back({p.names[k], p.plan.newNames[k]});
        writeWholeFile(file, exportedLines(support, reg).text());
    } catch (const std::exception& e) {
        return e.what();
    }
    return std::nullopt;
}

// An import that did not reach undo mode: why, when no message box said so, and what the register's
// directory suggests instead.
int undoRefused(const ShownPairs& none, std::vector<std::string> notes, const std::string& file) {
    if (notes.empty()) notes.push_back(tr("The register {0} holds no pairs: nothing to undo.", file));
    auto hint = resumeHint(file);
    notes.insert(notes.end(), hint.begin(), hint.end());
    return printed(none, notes, Refused);
}

} // namespace

// A plan, or a run, shown as text: the engine's plan of the directory and its run, the pairs on
// stdout, and on stderr what the window's message boxes and the refusal say.
int planOrRunText(const PlanOptions& o, bool run) {
    SupportFiles support = SupportFiles::fromEnvironment();
    StartedUp started = startUp(support, o.directory);
    if (started.refusal) return failUsage(*started.refusal);
    std::vector<std::string> notes = std::move(started.messages);
    PlannedPairs pairs(planDirectory(o.directory, {o.base, o.start, o.extension}));
    const DirectoryPlan& p = pairs.plan();
    if (p.plan.lowered) notes.push_back(main_window_texts::indexLowered(p.plan.start));
    auto refusal = planRefusal(p, o.directory);
    notes.insert(notes.end(), std::make_move_iterator(refusal.begin()),
                 std::make_move_iterator(refusal.end()));
    if (!run || !refusal.empty()) return printed(pairs, notes, refusal.empty() ? Done : Refused);
    if (o.registerFile) {
        if (isOneOfThePairs(pairs, o.directory, *o.registerFile))
            return printed(pairs, {registerInPlanText(*o.registerFile)}, Refused);
        if (auto failure = exportRegister(support, p, *o.registerFile)) {
            // The register was asked for so that the run can be undone: without it, nothing is renamed.
            notes.push_back(*failure);
            notes.push_back(tr("No register was written, so nothing was renamed."));
            return printed(pairs, notes, Refused);
        }
    } else if (started.settings.on(&Settings::saveRegisterOffer)) {
        // Asked, and answered No: nobody is there to answer it.
        notes.push_back(main_window_texts::SaveOldNamesQuestion);
    }
    pairs.run(o.atomic);
    const RunResult& last = *pairs.lastRun();
    if (last.rolledBack) {
        auto rollback = rollbackNotes(pairs, o.registerFile.value_or(""));
        notes.insert(notes.end(), rollback.begin(), rollback.end());
        return printed(pairs, notes, everyPairPutBack(last) ? RolledBack : NotPutBack);
    }
    auto failures = runNotes(pairs);
    notes.insert(notes.end(), failures.begin(), failures.end());
    return printed(pairs, notes, last.failed == 0 ? Done : Partial);
}

// An undo shown as text: the register read and checked as the import does, then renamed back.
int undoText(const std::string& file) {
    StartedUp started = startUp(SupportFiles::fromEnvironment(), {});
    if (started.refusal) return failUsage(*started.refusal);
    std::vector<std::string> notes = std::move(started.messages);
    ImportedPairs pairs;
    LineList lines;
    try {
        lines.load(file);
    } catch (const std::exception& e) {
        notes.push_back(e.what());
        return undoRefused(pairs, notes, file);
    }
    // A register of no pairs: the import ends there, silently.
    if (lines.get(2) == " ") return undoRefused(pairs, notes, file);
    auto reg = registerPairsOf(lines);
    if (!reg) {
        notes.push_back(noRegisterText(file));
        return undoRefused(pairs, notes, file);
    }
    if (auto missing = checkUndo(*reg).missing) {
        notes.push_back(
            main_window_texts::fileNotFound(joinPath(reg->directory, reg->pairs[*missing].newName)));
        return undoRefused(pairs, notes, file);
    }
    pairs.checked(std::move(*reg));
    // A pair that fails may meet a reservation a cut-off run left: the way out is named. Looked for
    // before the undo, whose renames around that pair would blur where the run was cut off.
    auto reservations = reservationNotes(file);
    pairs.undo();
    auto failures = runNotes(pairs);
    notes.insert(notes.end(), failures.begin(), failures.end());
    if (pairs.lastRun()->failed == 0) return printed(pairs, notes, Done);
    notes.insert(notes.end(), reservations.begin(), reservations.end());
    return printed(pairs, notes, Partial);
}

} // namespace kd2
