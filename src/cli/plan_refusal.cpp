// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "cli/plan_refusal.h"

#include <algorithm>
#include <climits>

namespace kd2 {
namespace {

// Turns the engine's verdict on a plan into refusals and stderr notes, handing them back without
// printing. planRefusal takes the one problem that problemOf reports and calls the builder for it;
// a builder joins a fixed code, lines for the user and facts for scripts. planNotes words the
// lowered start and the names that exist on its own, whatever planRefusal returns. The register
// refusals at the end need no plan.
Said chooseAnotherName() {
    return said("Choose another --base or --ext.");
}

Refusal noMatch(const std::string& dir, const std::string& mask) {
    return {"no-match",
            {said("No file in {0} matches {1} (letter case ignored).", dir, mask),
             said("Give the extension of the files to rename with --ext.")},
            {{"mask", mask}}};
}

Refusal duplicatesFound(const DirectoryPlan& p, const std::string& dir) {
    const std::size_t count = p.plan.duplicates.size();
    Refusal r{"duplicates",
              {said("The plan cannot run: {0} of its new names already exist in {1}.", count, dir)},
              {{"count", count}}};
    // A case-only rename refused on a camera card looks like a fault without this.
    if (!p.plan.caseOnly.empty())
        r.lines.push_back(
            said("The volume holding {0} ignores letter case: {1} of them exist there only in another "
                 "letter case. To it a name that differs only in case is the same name, a file's "
                 "own name with only its case changed too.",
                 dir, p.plan.caseOnly.size()));
    // Added last, so that the advice follows the letter case explanation where there is one.
    r.lines.push_back(said("Choose another --base, --start or --ext, or rename the files of those names."));
    return r;
}

// Takes the start the plan has already come down to, not the one asked for: 100 names asked to
// start at 9950 would end past 9999, so 9900 is suggested.
Refusal startTooHigh(long long lowered) {
    return {
        "start-lowered",
        {said("The plan cannot run with this start index: plan again with --start {0} or lower.", lowered)},
        {{"suggestedStart", lowered}}};
}

Refusal volumeRefuses(const DirectoryPlan& p) {
    // Read unchecked, so call this only for a plan whose volumeRefusal is set. The first part is
    // an index into newNames.
    auto [file, why] = *p.plan.volumeRefusal;
    const std::string& name = p.plan.newNames[static_cast<std::size_t>(file)];
    // The refusal's own words are built twice: first the English that the JSON message joins, then
    // the text that goes to stderr.
    Refusal r{"volume-refuses",
              {{refusalText(name, p.directory, p.volume.kind, why, true),
                refusalText(name, p.directory, p.volume.kind, why)},
               chooseAnotherName()},
              {{"name", name}}};
    // Scripts get one fact or the other. A character is given as at least four hex digits, so ':'
    // becomes "U+003A"; a zero character means that none is to blame, and the units are given
    // instead.
    if (why.character != 0)
        r.facts["character"] = fmt::format("U+{:04X}", static_cast<unsigned>(why.character));
    else
        r.facts["units"] = why.units;
    return r;
}

Refusal notAFileName(const std::string& name) {
    return {"bad-name",
            {said("The plan cannot run: \"{0}\" cannot be a file name (a \"/\", a line break, or longer "
                  "than {1} bytes).",
                  name, NAME_MAX),
             chooseAnotherName()},
            {{"name", name}}};
}

} // namespace

std::optional<Refusal> planRefusal(const DirectoryPlan& p, const std::string& dir) {
    // The cases read optionals such as badName unchecked, relying on problemOf to report a problem
    // only when its details are set.
    switch (problemOf(p)) {
    case PlanProblem::NoMatch:
        return noMatch(dir, p.mask);
    case PlanProblem::Duplicates:
        return duplicatesFound(p, dir);
    case PlanProblem::StartLowered:
        return startTooHigh(p.plan.start);
    case PlanProblem::VolumeRefuses:
        return volumeRefuses(p);
    case PlanProblem::BadName:
        return notAFileName(p.plan.newNames[static_cast<std::size_t>(*p.plan.badName)]);
    case PlanProblem::None:
        break;
    }
    return std::nullopt;
}

std::vector<std::string> planNotes(const DirectoryPlan& p, long long requestedStart, bool all) {
    std::vector<std::string> notes;
    // Stands before the return for no duplicates, so that a lowered start is told in either case.
    if (p.plan.lowered)
        notes.push_back(
            tr("The start index {0} would carry the last of the {1} indexes past 9999: the highest "
               "start that fits is {2}.",
               requestedStart, p.names.size(), p.plan.start));
    const std::size_t count = p.plan.duplicates.size();
    // Past this point at least one name is listed, which the pop_back below relies on.
    if (count == 0) return notes;
    // A folder of 100 000 duplicates would scroll its refusal away: a few names show the pattern.
    const std::size_t shown = all ? count : std::min(count, ShortDuplicateList);
    // With 25 duplicates and no `all`, 10 are listed and the last note counts 15 more; with
    // exactly 10, the list is whole and that note is left out.
    notes.push_back(
        shown == count
            ? tr("New names that already exist in {0}:", p.directory)
            : tr("New names that already exist in {0} (the first {1} of {2}):", p.directory, shown, count));
    // One note of a line a name: 100 000 duplicates make one string, not 100 000.
    std::string names;
    for (std::size_t i = 0; i < shown; ++i)
        (names += p.plan.newNames[static_cast<std::size_t>(p.plan.duplicates[i])]) += '\n';
    // Drops the last line break, since printing a note adds its own.
    names.pop_back();
    notes.push_back(std::move(names));
    if (shown < count)
        notes.push_back(tr("{0} more are not listed: --verbose lists them all.", count - shown));
    return notes;
}

Refusal registerExists(const std::string& file) {
    return {"register-exists",
            {said("The register file {0} exists: give another FILE, or --force to replace it. Nothing was "
                  "renamed.",
                  file)},
            {{"file", file}}};
}

Refusal registerInThePlan(const std::string& file) {
    return {"register-in-plan",
            {said("The register file {0} is one of the names this run renames: give a FILE outside the plan. "
                  "Nothing was renamed.",
                  file)},
            {{"file", file}}};
}

// `why` has an empty English text, so refusalJson leaves it out of the message while
// Outcome::refuse still notes it for stderr.
Refusal registerNotWritten(const std::string& file, const std::string& why) {
    return {"register-not-written",
            // The system's words follow the locale: scripts get the fact and the errno-free English.
            {{"", why}, said("No register was written, so nothing was renamed.")},
            {{"file", file}}};
}

} // namespace kd2
