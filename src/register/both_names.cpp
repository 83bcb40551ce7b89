// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "register/both_names.h"

#include "file_system/directory.h"
#include "file_system/rename.h"
#include "messages/texts.h"

#include <algorithm>
#include <vector>

namespace kd2 {
namespace {

// A rename that a run cut off at a pair may have been making: the name it reserved, and the name
// still holding the file.
struct CutRename {
    const std::string* reserved;
    const std::string* file;
};

// The renames a run cut off at pair k can have been making, by the states of the other pairs. Every
// run and resume goes through its pairs in order and leaves alone those already where it takes
// them. Carrying pair k forward, it has renamed every pair before k; a plain undo after a run cut
// off at its last pair then renames every other pair back. Renaming pair k back, an undo or its
// resume has left every pair before k not renamed, and the rollback of an all-or-nothing run, which
// goes last first, every pair after k.
std::vector<CutRename> possibleRenames(const RegisterPairs::Pair& p, std::size_t k,
                                       const std::vector<bool>& renamed) {
    auto at = renamed.begin() + static_cast<std::ptrdiff_t>(k);
    auto yes = [](bool r) { return r; };
    bool noneBefore = std::none_of(renamed.begin(), at, yes),
         noneAfter = std::none_of(at + 1, renamed.end(), yes);
    std::vector<CutRename> renames;
    if (std::all_of(renamed.begin(), at, yes) || (noneBefore && noneAfter))
        renames.push_back({&p.newName, &p.oldName});
    if (noneBefore || noneAfter) renames.push_back({&p.oldName, &p.newName});
    return renames;
}

} // namespace

std::string bothNamesText(const RegisterPairs& reg, std::size_t k) {
    return tr("Both names of {0} are in {1}: the directory changed after the run. Nothing was renamed.",
              describePair(reg, k), reg.directory);
}

std::string unmarkedReservationText(const RegisterPairs& reg, const LeftReservation& left) {
    return tr("{0} is an empty file under the name that {1} was to take when a run was cut off: most "
              "likely the empty file kodrava2 makes to reserve that name, left before the tool could mark "
              "it as its own.",
              left.name, describePair(reg, left.pair));
}

void judgeBothNames(const RegisterPairs& reg, std::size_t k, ResumeCheck& check) {
    const auto& p = reg.pairs[k];
    RenameDirectory files(reg.directory);
    std::vector<const std::string*> stamped, unstamped;
    if (files.mayHoldReservations())
        for (const CutRename& r : possibleRenames(p, k, check.renamed)) {
            if (!files.holdsRegularFile(*r.file)) continue;
            if (files.holdsReservation(*r.reserved))
                stamped.push_back(r.reserved);
            else if (files.holdsEmptyFile(*r.reserved))
                unstamped.push_back(r.reserved);
        }
    if (stamped.size() == 1) {
        check.reservation = LeftReservation{k, *stamped.front()};
        check.renamed[k] = *stamped.front() == p.oldName;
        return;
    }
    // Two empty files, each where a reservation could be, leave nothing to tell them apart.
    if (stamped.empty() && unstamped.size() == 1) {
        check.unmarked = LeftReservation{k, *unstamped.front()};
        check.stop = unmarkedReservationText(reg, *check.unmarked) + " " +
                     tr("If you did not make it, delete {0} and resume again. Nothing was renamed.",
                        joinPath(reg.directory, check.unmarked->name));
        return;
    }
    check.stop = bothNamesText(reg, k);
}

} // namespace kd2
