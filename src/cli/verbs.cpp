// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "cli/verbs.h"

#include "cli/paths.h"
#include "cli/report.h"
#include "cli/resume_verbs.h"
#include "cli/rollback.h"
#include "cli/session.h"
#include "cli/verdict.h"
#include "controls/line_list.h"
#include "controls/texts.h"
#include "engine/directory_plan.h"
#include "engine/main_window_texts.h"
#include "engine/support_files.h"

#include <iostream>

namespace kd2 {
namespace {

int finish(const Session& session, bool json, const std::vector<std::string>& notes, int status) {
    printReport(session, json, notes, std::cout, std::cerr);
    return status;
}

// A register written over one of the files the run renames would be renamed away with them.
bool isOneOfThePairs(const Session& session, const std::string& file) {
    if (parentOf(file) != session.directory()) return false;
    std::string name = nameOf(file);
    for (std::int32_t k = 0, n = session.pairCount(); k < n; ++k)
        if (session.pair(k).oldName == name || session.pair(k).newName == name) return true;
    return false;
}

// Each failed pair with its cause, as "from -> to: why", then how many failed.
std::vector<std::string> runNotes(const Session& session) {
    const RunResult& last = *session.lastRun();
    if (last.failed == 0) return {};
    std::vector<std::string> notes;
    for (std::int32_t k = 0, n = session.pairCount(); k < n; ++k) {
        ShownPair p = session.pair(k);
        if (p.failure.empty()) continue;
        notes.push_back(renameText(session, k) + ": " + std::string(p.failure));
    }
    notes.push_back(
        tr("{0} of {1} pairs could not be renamed: their lines end in ERR.", last.failed, last.pairs.size()));
    return notes;
}

int runAndFinish(Session& session, bool json, const std::string& registerFile, bool atomic = false) {
    session.run(registerFile, atomic);
    if (!session.lastRun()) return finish(session, json, {}, Refused);
    if (session.lastRun()->rolledBack)
        return finish(session, json, rollbackNotes(session, registerFile),
                      everyPairPutBack(*session.lastRun()) ? RolledBack : NotPutBack);
    return finish(session, json, runNotes(session), session.runSucceeded() ? Done : Partial);
}

// The start-up step's refusal, and its message boxes, of a start that shows no window: the settings
// file is read (never written), and a failure to read it is what the window would show.
std::optional<std::string> startUp(const SupportFiles& support, const std::string& directory,
                                   std::vector<std::string>& messages) {
    if (auto missing = missingSupportFiles(support)) return missing;
    if (auto unreadable = unreadableDirectory(directory)) return unreadable;
    if (support.templateTooLong()) return tooLongTemplateText();
    try {
        LineList settings;
        settings.load(support.settingsPath());
    } catch (const std::exception& e) {
        messages.push_back(e.what());
    }
    return std::nullopt;
}

// A plan shown as text: the engine's plan of the directory, its pairs on stdout, and on stderr what
// the window's message boxes and the refusal say.
int planText(const PlanOptions& o) {
    std::vector<std::string> notes;
    if (auto refused = startUp(SupportFiles::fromEnvironment(), o.directory, notes))
        return failUsage(*refused);
    DirectoryPlan p = planDirectory(o.directory, {o.base, o.start, o.extension});
    if (p.plan.lowered) notes.push_back(main_window_texts::indexLowered(p.plan.start));
    auto refusal = planRefusal(p, o.directory);
    notes.insert(notes.end(), refusal.begin(), refusal.end());
    std::string text;
    for (const auto& n : notes)
        text += n + '\n';
    std::cerr.write(text.data(), static_cast<std::streamsize>(text.size()));
    text.clear();
    for (std::size_t k = 0; k < p.names.size(); ++k) {
        text += p.names[k];
        text += " >>> ";
        text += p.plan.newNames[k];
        text += '\n';
    }
    std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
    return refusal.empty() ? Done : Refused;
}

} // namespace

int planVerb(const PlanOptions& o) {
    if (!o.json) return planText(o);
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
    Session session(SupportFiles::fromEnvironment(), o.directory);
    if (auto error = session.start()) return failUsage(*error);
    session.plan(o.base, o.start, o.extension);
    // Only a plan that can run is exported: a register of a refused plan would replace a good one.
    if (auto refusal = planRefusal(session); !refusal.empty())
        return finish(session, o.json, refusal, Refused);
    if (!o.registerFile) return runAndFinish(session, o.json, {}, o.atomic);
    if (isOneOfThePairs(session, *o.registerFile))
        return finish(
            session, o.json,
            {tr("The register file {0} is one of the names this run renames: give a FILE outside the "
                "plan. Nothing was renamed.",
                *o.registerFile)},
            Refused);
    session.exportRegister(*o.registerFile);
    // The register was asked for so that the run can be undone: without it, nothing is renamed.
    if (!session.form().RegisterSaved)
        return finish(session, o.json, {tr("No register was written, so nothing was renamed.")}, Refused);
    return runAndFinish(session, o.json, *o.registerFile, o.atomic);
}

int undoVerb(const std::string& file, bool json) {
    Session session(SupportFiles::fromEnvironment(), {});
    if (auto error = session.start()) return failUsage(*error);
    session.importRegister(file);
    if (session.form().mode() != Mode::Undo) {
        std::vector<std::string> notes;
        if (session.messages().empty())
            notes.push_back(tr("The register {0} holds no pairs: nothing to undo.", file));
        if (auto hint = resumeHint(file); !hint.empty()) notes.push_back(hint);
        return finish(session, json, notes, Refused);
    }
    return runAndFinish(session, json, {});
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
