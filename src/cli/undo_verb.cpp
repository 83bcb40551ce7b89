// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "cli/undo_verb.h"

#include "cli/journal_step.h"
#include "cli/output.h"
#include "cli/resume_verbs.h"
#include "cli/run_notes.h"
#include "cli/start_up.h"
#include "file_system/directory.h"
#include "register/resume.h"

namespace kd2 {
namespace {

// A register that did not pass the check: what it shows instead (already undone, cut off) decides
// the code, and its hint follows the reason.
Refusal missingFile(const RegisterPairs& reg, std::size_t missing, const std::string& file) {
    std::string path = joinPath(reg.directory, reg.pairs[missing].newName);
    Refusal r{"file-missing",
              {said("The file {0} is missing: not every pair of the register is under its new name, so "
                    "nothing was renamed.",
                    path)},
              {{"file", file}, {"missing", path}}};
    RegisterSeen seen = seenInDirectory(reg);
    switch (seen) {
    case RegisterSeen::Undone:
        r.code = "already-undone";
        break;
    case RegisterSeen::CutOff:
        r.code = "cut-off";
        break;
    case RegisterSeen::Other:
        break;
    }
    for (std::string& hint : resumeHint(reg, seen, file))
        r.lines.push_back({"", std::move(hint)});
    return r;
}

// The register's pairs, or the outcome's refusal.
std::optional<RegisterPairs> readOrRefuse(Outcome& out, const std::string& file) {
    try {
        RegisterPairs reg = readRegisterPairs(file);
        // A register of no pairs: the window's import ends there, silently.
        if (reg.pairs.empty())
            out.refuse({"no-pairs",
                        {said("The register {0} holds no pairs: nothing to undo.", file)},
                        {{"file", file}}});
        else
            return reg;
    } catch (const NotARegister& e) {
        out.refuse(
            {"not-a-register",
             {{fmt::format("The file {0} is no register: the end of its list of names is missing.", file),
               e.what()}},
             {{"file", file}}});
    } catch (const std::exception& e) {
        out.refuse({"unreadable-register",
                    {{fmt::format("The register file {0} cannot be read.", file), e.what()}},
                    {{"file", file}}});
    }
    return std::nullopt;
}

} // namespace

int undoVerb(const std::string& file, bool json, bool noJournal) {
    if (auto refusal = startUpRefusal(SupportFiles::fromEnvironment())) return failUsage(*refusal);
    Outcome out{"undo"};
    out.undo = true;
    auto reg = readOrRefuse(out, file);
    if (!reg) {
        out.note(resumeHint(file));
        return finish(out, json);
    }
    out.directory = reg->directory;
    if (auto missing = checkUndo(*reg).missing) {
        out.refuse(missingFile(*reg, *missing, file));
        return finish(out, json);
    }
    // A pair that fails may meet a reservation a cut-off run left: the way out is named. Looked for
    // before the undo, whose renames around that pair would blur where the run was cut off.
    auto reservations = reservationNotes(*reg, file);
    std::vector<RenamePair> pairs;
    pairs.reserve(reg->pairs.size());
    for (auto& p : reg->pairs) {
        pairs.push_back({p.newName, p.oldName});
        out.oldNames.push_back(std::move(p.oldName));
        out.newNames.push_back(std::move(p.newName));
    }
    if (!journalOrRefuse(out, journalPairs(out), JournalKind::Undo, noJournal)) return finish(out, json);
    out.run = runPairs(reg->directory, pairs);
    out.note(runNotes(out));
    out.status = out.run->failed == 0 ? Done : Partial;
    if (out.status == Partial) out.note(reservations);
    return finish(out, json);
}

} // namespace kd2
