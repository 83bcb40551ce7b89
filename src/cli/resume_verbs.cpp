// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "cli/resume_verbs.h"

#include "cli/journal_step.h"
#include "cli/output.h"
#include "cli/run_notes.h"
#include "cli/start_up.h"
#include "file_system/directory.h"
#include "messages/errors.h"
#include "register/both_names.h"

#include <utility>

namespace kd2 {
namespace {

// A line for each reservation removed, and for each pair that failed, naming it and why, as the
// run's failures are named.
void notePairs(Outcome& out, const RegisterPairs& reg, const std::vector<ResumedPair>& marks) {
    // marks and reg.pairs run in the same order, so k picks the same pair in both. One pair can
    // get two lines: its reservation was removed, and then its rename failed.
    for (std::size_t k = 0; k < marks.size(); ++k) {
        const ResumedPair& m = marks[k];
        if (m.reservationRemoved)
            out.note(tr("Removed {0}: an empty file kodrava2 had made to reserve that name for "
                        "{1}, left by a run cut off before its rename.",
                        m.reservation, describePair(reg, k)));
        const auto& p = reg.pairs[k];
        // The direction the file moves in, not the register's order: with old name IMG_1.JPG and
        // new name A1.JPG, an undo reads "A1.JPG -> IMG_1.JPG".
        std::string fromTo = out.undo ? p.newName + " -> " + p.oldName : p.oldName + " -> " + p.newName;
        if (m.mark == PairMark::Ok && m.error)
            out.note(renamedDespiteErrorText(fromTo, m.error, out.undo ? p.oldName : p.newName));
        if (m.mark != PairMark::Err) continue;
        std::string why = failureText({PairMark::Err, m.error});
        // With the reservation still in place, the error is about removing that empty file, so the
        // line names the file and not a failed rename.
        if (!m.reservation.empty() && !m.reservationRemoved)
            out.note(tr("The empty file {0} that kodrava2 had made to reserve that name for {1} "
                        "could not be removed: {2}. The pair was left as it is.",
                        m.reservation, describePair(reg, k), why));
        else
            out.note(fromTo + ": " + why);
    }
}

// The marks as a run's results, in the outcome's pairs.
void takeMarks(Outcome& out, RegisterPairs& reg, const std::vector<ResumedPair>& marks) {
    // The names are moved out of reg, not copied, so reg.pairs must not be read for names
    // afterwards. Results and names are appended in step: index k means the same pair in
    // run.pairs, oldNames and newNames.
    RunResult run;
    run.pairs.reserve(marks.size());
    for (std::size_t k = 0; k < marks.size(); ++k) {
        run.pairs.push_back({marks[k].mark, marks[k].error});
        // A pair found already in place is no failure: of 5 pairs with 3 Ok, 1 Already and 1 Err,
        // failed grows by 1.
        if (marks[k].mark == PairMark::Err) ++run.failed;
        if (marks[k].reservationRemoved) out.removedReservations.emplace_back(k, marks[k].reservation);
        out.oldNames.push_back(std::move(reg.pairs[k].oldName));
        out.newNames.push_back(std::move(reg.pairs[k].newName));
    }
    out.run = std::move(run);
}

} // namespace

int resumeVerb(const std::string& file, ResumeDirection direction, bool json, bool noJournal) {
    // This refusal comes before there is an Outcome, so it goes through failUsage; the later ones
    // are put into the outcome and shown by finish.
    if (auto refusal = startUpRefusal(SupportFiles::fromEnvironment())) return failUsage(*refusal);
    bool back = direction == ResumeDirection::Back;
    Outcome out{back ? "undo" : "run"};
    out.resume = true;
    out.undo = back;
    RegisterPairs reg;
    std::vector<ResumedPair> marks;
    try {
        reg = readRegisterPairs(file);
        // Set as soon as the register is read, so that a refusal by the check or the journal
        // already carries the directory.
        out.directory = reg.directory;
        ResumeCheck check = checkCutOffRun(reg);
        if (check.stop) {
            out.refuse({"resume-refused", {{"", *check.stop}}, {{"file", file}}});
            return finish(out, json);
        }
        // The whole register is the entry: once resumed, every pair stands where its direction goes.
        RegisterPairs entry = reg;
        // An entry's old name is the one the file leaves. Going back, the pair a -> b is therefore
        // entered as b -> a; only the copy is swapped, since resumeRun and the notes below need
        // reg in its own order.
        if (back)
            for (auto& p : entry.pairs)
                std::swap(p.oldName, p.newName);
        // The journal step stands before the first rename: when it refuses, the outcome holds the
        // reason and no file has been touched.
        if (!journalOrRefuse(out, entry, back ? JournalKind::Undo : JournalKind::Run, noJournal))
            return finish(out, json);
        marks = resumeRun(reg, check, direction);
    } catch (const NotARegister& e) {
        out.refuse({"not-a-register", {{"", e.what()}}, {{"file", file}}});
        return finish(out, json);
    } catch (const PlatformError& e) {
        // Reached by a PlatformError from any step of the try block, the check of the directory
        // included, not just from reading the register.
        out.refuse({"unreadable-register", {{"", e.what()}}, {{"file", file}}});
        return finish(out, json);
    }
    // The closing line after the pairs says how many were renamed and how many were there already.
    notePairs(out, reg, marks);
    // Must follow notePairs, which still reads the names that this call moves away.
    takeMarks(out, reg, marks);
    out.status = out.run->failed > 0 ? Partial : Done;
    return finish(out, json);
}

std::vector<std::string> reservationNotes(const RegisterPairs& reg, const std::string& file) {
    std::vector<std::string> notes;
    try {
        // The check is made here only for the reservations it finds; its stop reason is not looked
        // at. If it throws, the list stays empty.
        ResumeCheck check = checkCutOffRun(reg);
        if (const auto& left = check.reservation)
            notes.push_back(tr("{0} is an empty file that kodrava2 made to reserve that name for {1}, left "
                               "by a run cut off before its rename: kodrava2 undo --resume {2} or kodrava2 "
                               "run --resume {2} removes it and goes on.",
                               left->name, describePair(reg, left->pair), file));
        // Unlike the reservation above, this file is left for the user to delete first; a resume
        // goes on after that.
        if (const auto& left = check.unmarked)
            notes.push_back(unmarkedReservationText(reg, *left) + " " +
                            tr("If you did not make it, delete {0}; then kodrava2 undo --resume {1} or "
                               "kodrava2 run --resume {1} goes on.",
                               joinPath(reg.directory, left->name), file));
    } catch (const PlatformError&) {
    }
    return notes;
}

std::vector<std::string> resumeHint(const RegisterPairs& reg, RegisterSeen seen, const std::string& file) {
    std::vector<std::string> hint;
    if (seen == RegisterSeen::Undone)
        hint.push_back(
            tr("The register {0} is already undone: every old name is back. Nothing was renamed.", file));
    if (seen == RegisterSeen::CutOff)
        hint.push_back(
            tr("The register looks like a run cut off part-way: kodrava2 undo --resume {0} renames back what "
               "it renamed, kodrava2 run --resume {0} finishes it.",
               file));
    // Added whatever seen is, so a register that is neither undone nor cut off can still give
    // lines here.
    auto reservations = reservationNotes(reg, file);
    hint.insert(hint.end(), reservations.begin(), reservations.end());
    return hint;
}

std::vector<std::string> resumeHint(const std::string& file) {
    try {
        RegisterPairs reg = readRegisterPairs(file);
        return resumeHint(reg, seenInDirectory(reg), file);
    } catch (const PlatformError&) {
        // The hint only adds to a failure of the plain undo, so a register or directory that
        // cannot be read gives no lines instead of a second error.
        return {};
    }
}

} // namespace kd2
