// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "cli/plan_verbs.h"

#include "cli/journal_step.h"
#include "cli/output.h"
#include "cli/photo_time_loader.h"
#include "cli/plan_refusal.h"
#include "cli/run_notes.h"
#include "cli/start_up.h"
#include "engine/directory_plan.h"
#include "file_system/entries.h"
#include "file_system/paths.h"
#include "register/register_export.h"

#include <algorithm>

namespace kd2 {
namespace {

// The plan's pairs, facts and duplicates moved into the outcome: a plan of 100 000 files is not
// copied.
void takePlan(Outcome& out, DirectoryPlan& p, const PlanOptions& o) {
    out.directory = p.directory;
    out.plan = PlanFacts{o.base,  p.mask.substr(2),    o.start,      p.plan.start, p.plan.lowered,
                         p.order, p.volume.letterCase, p.volume.kind};
    out.times = std::move(p.times);
    out.duplicates = std::move(p.plan.duplicates);
    out.oldNames = std::move(p.names);
    out.newNames = std::move(p.plan.newNames);
}

// A register written over one of the files the run renames would be renamed away with them.
bool isOneOfThePairs(const Outcome& out, const std::string& file) {
    if (parentOf(file) != *out.directory) return false;
    std::string name = nameOf(file);
    return std::find(out.oldNames.begin(), out.oldNames.end(), name) != out.oldNames.end() ||
           std::find(out.newNames.begin(), out.newNames.end(), name) != out.newNames.end();
}

// The register was asked for so that the run can be undone: without it, nothing is renamed.
int exportRegisterOrRefuse(Outcome& out, const SupportFiles& support, const std::string& file) {
    out.registerFile = RegisterFacts{file, false};
    if (isOneOfThePairs(out, file)) return out.refuse(registerInThePlan(file));
    RegisterPairs reg{*out.directory, {}};
    reg.pairs.reserve(out.pairCount());
    for (std::size_t k = 0; k < out.pairCount(); ++k)
        reg.pairs.push_back({out.oldNames[k], out.newNames[k]});
    try {
        exportRegister(support, reg, file);
    } catch (const std::exception& e) {
        return out.refuse(registerNotWritten(file, e.what()));
    }
    out.registerFile->written = true;
    return Done;
}

int carryOut(Outcome& out, const PlanOptions& o) {
    std::vector<RenamePair> pairs;
    pairs.reserve(out.pairCount());
    for (std::size_t k = 0; k < out.pairCount(); ++k)
        pairs.push_back({out.oldNames[k], out.newNames[k]});
    out.atomic = o.atomic;
    out.run = o.atomic ? runAllOrNothing(*out.directory, pairs) : runPairs(*out.directory, pairs);
    if (out.run->rolledBack) {
        out.note(rollbackNotes(out, o.registerFile.value_or("")));
        return out.status = everyPairPutBack(*out.run) ? RolledBack : NotPutBack;
    }
    out.note(runNotes(out));
    return out.status = out.run->failed == 0 ? Done : Partial;
}

// The order asked for; for the time taken, the photo time module is loaded when the first file is
// asked about, so that no other plan (nor an empty one) maps the metadata library.
Ordering orderingOf(const std::string& order) {
    if (order == "modified") return {ListingOrder::Modified, {}};
    if (order != "taken") return {};
    return {ListingOrder::Taken, [loaded = TakenTime()](const std::string& path) mutable {
                if (!loaded) loaded = loadTakenTime();
                return loaded(path);
            }};
}

// One flow for both verbs and both outputs: `run` goes on where `plan` stops.
int planThenRun(const PlanOptions& o, bool run) {
    Outcome out{run ? "run" : "plan"};
    if (run && o.registerFile && !o.force && anyEntryAt(*o.registerFile)) {
        out.refuse(registerExists(*o.registerFile));
        return finish(out, o.json);
    }
    SupportFiles support = SupportFiles::fromEnvironment();
    if (auto refusal = startUpRefusal(support, o.directory)) return failUsage(*refusal);
    DirectoryPlan p = planDirectory(o.directory, {o.base, o.start, o.extension}, {}, orderingOf(o.order));
    out.note(planNotes(p, o.start, o.verbose));
    if (auto refusal = planRefusal(p, o.directory)) out.refuse(std::move(*refusal));
    takePlan(out, p, o);
    if (!run || out.refusal) return finish(out, o.json);
    if (o.registerFile && exportRegisterOrRefuse(out, support, *o.registerFile) != Done)
        return finish(out, o.json);
    if (!journalOrRefuse(out, journalPairs(out), JournalKind::Run, o.noJournal)) return finish(out, o.json);
    carryOut(out, o);
    return finish(out, o.json);
}

} // namespace

int planVerb(const PlanOptions& o) {
    return planThenRun(o, false);
}

int runVerb(const PlanOptions& o) {
    return planThenRun(o, true);
}

} // namespace kd2
