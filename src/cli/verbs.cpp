// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "cli/verbs.h"

#include "cli/paths.h"
#include "cli/report.h"
#include "cli/resume_verbs.h"
#include "cli/rollback.h"
#include "cli/session.h"
#include "cli/text_verbs.h"
#include "cli/verdict.h"
#include "messages/texts.h"
#include "settings/support_files.h"

#include <iostream>

namespace kd2 {
namespace {

int finish(const Session& session, bool json, const std::vector<std::string>& notes, int status) {
    printReport(session, json, notes, std::cout, std::cerr);
    return status;
}

int runAndFinish(Session& session, bool json, const std::string& registerFile, bool atomic = false) {
    session.run(registerFile, atomic);
    if (!session.lastRun()) return finish(session, json, {}, Refused);
    if (session.lastRun()->rolledBack)
        return finish(session, json, rollbackNotes(session, registerFile),
                      everyPairPutBack(*session.lastRun()) ? RolledBack : NotPutBack);
    return finish(session, json, runNotes(session), session.runSucceeded() ? Done : Partial);
}

} // namespace

int planVerb(const PlanOptions& o) {
    if (!o.json) return planOrRunText(o, false);
    // The JSON shows the window's controls as well: the main window's model is replayed for them.
    Session session(SupportFiles::fromEnvironment(), o.directory);
    if (auto error = session.start()) return failUsage(*error);
    session.plan(o.base, o.start, o.extension);
    auto refusal = planRefusal(session);
    return finish(session, o.json, refusal, refusal.empty() ? Done : Refused);
}

int runVerb(const PlanOptions& o) {
    if (o.registerFile && !o.force && entryExists(*o.registerFile)) {
        std::cerr
            << tr("The register file {0} exists: give another FILE, or --force to replace it. Nothing was "
                  "renamed.",
                  *o.registerFile)
            << '\n';
        return Refused;
    }
    if (!o.json) return planOrRunText(o, true);
    // The JSON shows the window's controls as well: the main window's model is replayed for them.
    Session session(SupportFiles::fromEnvironment(), o.directory);
    if (auto error = session.start()) return failUsage(*error);
    session.plan(o.base, o.start, o.extension);
    // Only a plan that can run is exported: a register of a refused plan would replace a good one.
    if (auto refusal = planRefusal(session); !refusal.empty())
        return finish(session, o.json, refusal, Refused);
    if (!o.registerFile) return runAndFinish(session, o.json, {}, o.atomic);
    if (isOneOfThePairs(session, session.directory(), *o.registerFile))
        return finish(session, o.json, {registerInPlanText(*o.registerFile)}, Refused);
    session.exportRegister(*o.registerFile);
    // The register was asked for so that the run can be undone: without it, nothing is renamed.
    if (!session.form().RegisterSaved)
        return finish(session, o.json, {tr("No register was written, so nothing was renamed.")}, Refused);
    return runAndFinish(session, o.json, *o.registerFile, o.atomic);
}

int undoVerb(const std::string& file, bool json) {
    if (!json) return undoText(file);
    // The JSON shows the window's controls as well: the main window's model is replayed for them.
    Session session(SupportFiles::fromEnvironment(), {});
    if (auto error = session.start()) return failUsage(*error);
    session.importRegister(file);
    if (session.form().mode() != Mode::Undo) {
        std::vector<std::string> notes;
        if (session.messages().empty())
            notes.push_back(tr("The register {0} holds no pairs: nothing to undo.", file));
        auto hint = resumeHint(file);
        notes.insert(notes.end(), hint.begin(), hint.end());
        return finish(session, json, notes, Refused);
    }
    // A pair that fails may meet a reservation a cut-off run left: the way out is named. Looked for
    // before the undo, whose renames around that pair would blur where the run was cut off.
    auto reservations = reservationNotes(file);
    session.run({});
    if (!session.lastRun()) return finish(session, json, {}, Refused);
    auto notes = runNotes(session);
    if (!session.runSucceeded()) notes.insert(notes.end(), reservations.begin(), reservations.end());
    return finish(session, json, notes, session.runSucceeded() ? Done : Partial);
}

int installVerb() {
    SupportFiles files = SupportFiles::fromEnvironment();
    try {
        installSupportFiles(files);
    } catch (const std::exception& e) {
        return failUsage(e.what());
    }
    std::cerr << tr("The support files are in {0}", files.directory) << '\n';
    return Done;
}

} // namespace kd2
