// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "register/resume.h"

#include "controls/line_list.h"
#include "engine/rename_run.h"
#include "file_system/directory.h"
#include "file_system/rename.h"
#include "messages/errors.h"
#include "messages/texts.h"
#include "register/both_names.h"

#include <algorithm>
#include <cerrno>
#include <tsl/robin_map.h>

namespace kd2 {
namespace {

// The directory as one reading; a register whose directory is not absolute names no place.
DirectorySnapshot readDirectoryOf(const RegisterPairs& reg) {
    // A relative path would be resolved against whatever folder the resuming process happens to
    // run in, so the register could be matched with files it never described.
    if (reg.directory.empty() || reg.directory[0] != '/')
        throw PlatformError(tr("The register's directory \"{0}\" is not an absolute path.", reg.directory));
    return DirectorySnapshot::read(reg.directory);
}

// A name in two places would make a pair's state ambiguous: one file could stand for both.
std::optional<std::string> reusedName(const RegisterPairs& reg) {
    // Maps each name to the index of the pair where it was first met. The keys are views into the
    // strings of `reg`, which outlives the map, so no name is copied.
    tsl::robin_map<std::string_view, std::size_t> seen;
    seen.reserve(2 * reg.pairs.size());
    for (std::size_t k = 0; k < reg.pairs.size(); ++k)
        for (const std::string* name : {&reg.pairs[k].oldName, &reg.pairs[k].newName}) {
            auto [at, fresh] = seen.emplace(*name, k);
            if (fresh) continue;
            // The index found is this pair's own only when its old and new names are equal, as in
            // a >>> a.
            if (at->second == k)
                return tr(
                    "The name {0} stands twice in {1}: the register cannot be resumed. Nothing was renamed.",
                    *name, describePair(reg, k));
            // Chains and swaps end here too: with a >>> b and b >>> c, b is entered with index 0
            // and met again at k = 1, so the message names pairs 1 and 2.
            return tr("The name {0} stands in {1} and in {2}: the register cannot be resumed. Nothing was "
                      "renamed.",
                      *name, describePair(reg, at->second), describePair(reg, k));
        }
    return std::nullopt;
}

} // namespace

std::string describePair(const RegisterPairs& reg, std::size_t k) {
    const auto& p = reg.pairs[k];
    return tr("pair {0} ({1} >>> {2})", k + 1, p.oldName, p.newName);
}

RegisterPairs readRegisterPairs(const std::string& path) {
    LineList file;
    file.load(path);
    auto reg = registerPairsOf(file);
    if (!reg) throw NotARegister(noRegisterText(path));
    return std::move(*reg);
}

std::string noRegisterText(const std::string& path) {
    return tr("The file {0} is no register: the end of its list of names is missing.", path);
}

ResumeCheck checkCutOffRun(const RegisterPairs& reg) {
    ResumeCheck check;
    // Comes before the directory is read, since with a repeated name the lookups below could not
    // tell whose file they found.
    if ((check.stop = reusedName(reg))) return check;
    DirectorySnapshot dir = readDirectoryOf(reg);
    std::optional<std::size_t> both;
    check.renamed.reserve(reg.pairs.size());
    for (std::size_t k = 0; k < reg.pairs.size(); ++k) {
        const auto& p = reg.pairs[k];
        bool oldThere = dir.contains(p.oldName), newThere = dir.contains(p.newName);
        // Returning here leaves `renamed` shorter than the register, and resumeRun indexes it by
        // pair: a check with `stop` set must not reach it.
        if (!oldThere && !newThere) {
            check.stop = tr("Neither name of {0} is in {1}: the directory changed after the run. Nothing was "
                            "renamed.",
                            describePair(reg, k), reg.directory);
            return check;
        }
        // A cut-off run was in the middle of one pair only: a second pair holding both names is
        // someone else's doing.
        if (oldThere && newThere && both) {
            check.stop = bothNamesText(reg, k);
            return check;
        }
        if (oldThere && newThere) both = k;
        // A pair with both names is entered as not renamed, which keeps one entry per pair.
        check.renamed.push_back(newThere && !oldThere);
    }
    // Waits until the loop has ended, so a later pair that stops the check does so before this one
    // is judged.
    if (both) judgeBothNames(reg, *both, check);
    return check;
}

RegisterSeen seenInDirectory(const RegisterPairs& reg) {
    try {
        DirectorySnapshot dir = readDirectoryOf(reg);
        auto undone = [&](const RegisterPairs::Pair& p) {
            return dir.contains(p.oldName) && !dir.contains(p.newName);
        };
        // all_of is true of an empty range, so without the first test a register with no pairs
        // would count as undone.
        if (!reg.pairs.empty() && std::all_of(reg.pairs.begin(), reg.pairs.end(), undone))
            return RegisterSeen::Undone;
        // The first missing new name decides. If pair 1 is renamed and pair 2 has only its old
        // name, the answer is CutOff; if pair 2 has neither, it is Other.
        for (const auto& p : reg.pairs)
            if (!dir.contains(p.newName))
                return dir.contains(p.oldName) ? RegisterSeen::CutOff : RegisterSeen::Other;
    } catch (const PlatformError&) {
    }
    // Reached when no new name is missing, when the register has no pairs, or when the directory
    // could not be read.
    return RegisterSeen::Other;
}

std::vector<ResumedPair> resumeRun(const RegisterPairs& reg, const ResumeCheck& check,
                                   ResumeDirection direction) {
    bool back = direction == ResumeDirection::Back;
    std::vector<ResumedPair> resumed(reg.pairs.size());
    // The reservation goes first, whichever the direction: it occupies a name of its pair, and a
    // rename that never replaces would fail on it.
    if (const auto& left = check.reservation) {
        RenameDirectory files(reg.directory);
        ResumedPair& p = resumed[left->pair];
        p.reservation = left->name;
        p.reservationRemoved = files.removeReservation(left->name);
        if (!p.reservationRemoved) {
            p.mark = PairMark::Err;
            // errno is taken before any other call can overwrite it. The Err mark set above keeps
            // the pair out of the list built below.
            p.error = errno;
        }
    }
    std::vector<RenamePair> due;
    // dueIndex[i] is the register index of due[i]. With `renamed` as {true, true, false}, Forward
    // gives {2} and Back gives {0, 1}.
    std::vector<std::size_t> dueIndex;
    for (std::size_t k = 0; k < reg.pairs.size(); ++k) {
        const auto& p = reg.pairs[k];
        // Back needs the pairs marked true, Forward those marked false. The ones passed over keep
        // their default mark, Already.
        if (check.renamed[k] != back || resumed[k].mark == PairMark::Err) continue;
        due.push_back(back ? RenamePair{p.newName, p.oldName} : RenamePair{p.oldName, p.newName});
        dueIndex.push_back(k);
    }
    RunResult run = runPairs(reg.directory, due, PairCheck::RenameOnly);
    for (std::size_t i = 0; i < due.size(); ++i) {
        const PairResult& done = run.pairs[i];
        ResumedPair& p = resumed[dueIndex[i]];
        // Any mark of the run other than Ok is folded into Err.
        p.mark = done.mark == PairMark::Ok ? PairMark::Ok : PairMark::Err;
        p.error = done.error;
    }
    return resumed;
}

} // namespace kd2
