// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "cli/verbs.h"

#include "cli/paths.h"
#include "cli/report.h"
#include "cli/resume_verbs.h"
#include "cli/rollback.h"
#include "cli/session.h"
#include "cli/verdict.h"
#include "controls/errors.h"
#include "controls/line_list.h"
#include "controls/settings_file.h"
#include "controls/texts.h"
#include "controls/whole_file.h"
#include "engine/directory_plan.h"
#include "engine/main_window_texts.h"
#include "engine/support_files.h"
#include "register/register_pairs.h"

#include <iostream>

namespace kd2 {
namespace {

int finish(const Session& session, bool json, const std::vector<std::string>& notes, int status) {
    printReport(session, json, notes, std::cout, std::cerr);
    return status;
}

// A register written over one of the files the run renames would be renamed away with them.
bool isOneOfThePairs(const ShownPairs& pairs, const std::string& directory, const std::string& file) {
    if (parentOf(file) != directory) return false;
    std::string name = nameOf(file);
    for (std::int32_t k = 0, n = pairs.pairCount(); k < n; ++k)
        if (pairs.pair(k).oldName == name || pairs.pair(k).newName == name) return true;
    return false;
}

std::string registerInPlanText(const std::string& file) {
    return tr("The register file {0} is one of the names this run renames: give a FILE outside the plan. "
              "Nothing was renamed.",
              file);
}

// Each failed pair with its cause, as "from -> to: why", then how many failed.
std::vector<std::string> runNotes(const ShownPairs& pairs) {
    const RunResult& last = *pairs.lastRun();
    if (last.failed == 0) return {};
    std::vector<std::string> notes;
    for (std::int32_t k = 0, n = pairs.pairCount(); k < n; ++k) {
        ShownPair p = pairs.pair(k);
        if (p.failure.empty()) continue;
        notes.push_back(renameText(pairs, k) + ": " + std::string(p.failure));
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

// The start-up step of a start that shows no window: its refusal, or the settings as it leaves
// them (read, never written) with the message a failure to read them shows.
struct StartedUp {
    std::optional<std::string> refusal;
    LineList settings;
    std::vector<std::string> messages;
};

// `directory`: the one to plan; none for an undo, which lists no directory.
StartedUp startUp(const SupportFiles& support, const std::string& directory) {
    StartedUp s;
    if ((s.refusal = missingSupportFiles(support))) return s;
    if (!directory.empty() && (s.refusal = unreadableDirectory(directory))) return s;
    if (support.templateTooLong()) {
        s.refusal = tooLongTemplateText();
        return s;
    }
    try {
        s.settings.load(support.settingsPath());
    } catch (const std::exception& e) {
        s.messages.push_back(e.what());
    }
    // Applied at start-up, the register offer's line is rewritten "True" where it reads as on then.
    if (settingOn(s.settings, &Settings::saveRegisterOffer, SettingReading::AtStartUp))
        writeSetting(s.settings, &Settings::saveRegisterOffer, true);
    return s;
}

// The engine's plan of a directory, and what a run of it did, as the command line shows them.
class PlannedPairs : public ShownPairs {
  public:
    explicit PlannedPairs(DirectoryPlan plan) : plan_(std::move(plan)) {}
    std::int32_t pairCount() const override { return static_cast<std::int32_t>(plan_.names.size()); }
    bool undoing() const override { return false; }
    const std::optional<RunResult>& lastRun() const override { return run_; }
    const DirectoryPlan& plan() const { return plan_; }

    void run(bool atomic) {
        std::vector<RenamePair> pairs;
        pairs.reserve(plan_.names.size());
        for (std::size_t k = 0; k < plan_.names.size(); ++k)
            pairs.push_back({plan_.names[k], plan_.plan.newNames[k]});
        run_ = atomic ? runAllOrNothing(plan_.directory, pairs) : runPairs(plan_.directory, pairs);
    }

  private:
    std::string_view oldName(std::int32_t k) const override {
        return plan_.names[static_cast<std::size_t>(k)];
    }
    std::string_view newName(std::int32_t k) const override {
        return plan_.plan.newNames[static_cast<std::size_t>(k)];
    }

    DirectoryPlan plan_;
    std::optional<RunResult> run_;
};

// A register's pairs as the import reads them, and what their undo did, as the command line shows
// them; none until the undo check has passed.
class ImportedPairs : public ShownPairs {
  public:
    std::int32_t pairCount() const override {
        return checked_ ? static_cast<std::int32_t>(reg_.pairs.size()) : 0;
    }
    bool undoing() const override { return true; }
    const std::optional<RunResult>& lastRun() const override { return run_; }

    void checked(RegisterPairs reg) {
        reg_ = std::move(reg);
        checked_ = true;
    }
    // Each new name renamed back to its old one, in the register's own directory.
    void undo() {
        std::vector<RenamePair> pairs;
        pairs.reserve(reg_.pairs.size());
        for (const auto& p : reg_.pairs)
            pairs.push_back({p.newName, p.oldName});
        run_ = runPairs(reg_.directory, pairs);
    }

  private:
    std::string_view oldName(std::int32_t k) const override {
        return reg_.pairs[static_cast<std::size_t>(k)].oldName;
    }
    std::string_view newName(std::int32_t k) const override {
        return reg_.pairs[static_cast<std::size_t>(k)].newName;
    }

    RegisterPairs reg_;
    bool checked_ = false;
    std::optional<RunResult> run_;
};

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
        // Line 0 holds the directory: a line break in its path would split it and shift every pair.
        if (p.directory.find_first_of("\r\n") != std::string::npos)
            throw PlatformError(main_window_texts::lineBreakInDirectory(p.directory));
        LineList lines;
        support.loadTemplate(lines);
        RegisterPairs reg{p.directory, {}};
        for (std::size_t k = 0; k < p.names.size(); ++k)
            reg.pairs.push_back({p.names[k], p.plan.newNames[k]});
        writeWholeFile(file, registerLines(reg, std::move(lines)).text());
    } catch (const std::exception& e) {
        return e.what();
    }
    return std::nullopt;
}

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
    notes.insert(notes.end(), refusal.begin(), refusal.end());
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
    } else if (settingOn(started.settings, &Settings::saveRegisterOffer)) {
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

// An import that did not reach undo mode: why, when no message box said so, and what the register's
// directory suggests instead.
int undoRefused(const ShownPairs& none, std::vector<std::string> notes, const std::string& file) {
    if (notes.empty()) notes.push_back(tr("The register {0} holds no pairs: nothing to undo.", file));
    if (auto hint = resumeHint(file); !hint.empty()) notes.push_back(hint);
    return printed(none, notes, Refused);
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
        notes.push_back(main_window_texts::noRegister(file));
        return undoRefused(pairs, notes, file);
    }
    if (auto missing = checkUndo(*reg).missing) {
        notes.push_back(
            main_window_texts::fileNotFound(joinPath(reg->directory, reg->pairs[*missing].newName)));
        return undoRefused(pairs, notes, file);
    }
    pairs.checked(std::move(*reg));
    pairs.undo();
    auto failures = runNotes(pairs);
    notes.insert(notes.end(), failures.begin(), failures.end());
    return printed(pairs, notes, pairs.lastRun()->failed == 0 ? Done : Partial);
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
