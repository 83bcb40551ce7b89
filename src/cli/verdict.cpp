// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "cli/verdict.h"

#include "cli/paths.h"
#include "cli/report.h"
#include "file_system/rename.h"
#include "messages/texts.h"

#include <climits>

namespace kd2 {
namespace {

// Gives the first failing name in pair order, or an empty string when none fails. size() counts
// bytes, so 128 two-byte letters make 256 and exceed a NAME_MAX of 255.
std::string badName(const Session& session) {
    for (std::int32_t k = 0, n = session.pairCount(); k < n; ++k) {
        std::string_view name = session.pair(k).newName;
        if (!isPlainFileName(name) || name.size() > NAME_MAX) return std::string(name);
    }
    return {};
}

std::vector<std::string> noMatch(const std::string& dir, const std::string& mask) {
    return {tr("No file in {0} matches {1} (letter case ignored).", dir, mask),
            tr("Give the extension of the files to rename with --ext.")};
}

// Takes the report by value, so a caller can move its lines in; the two closing lines go after
// them.
std::vector<std::string> duplicatesFound(std::vector<std::string> report, std::size_t count,
                                         const std::string& dir) {
    report.push_back(tr("The plan cannot run: {0} of its new names already exist in {1}.", count, dir));
    report.push_back(tr("Choose another --base, --start or --ext, or rename the files of those names."));
    return report;
}

std::vector<std::string> startTooHigh(long long lowered) {
    return {tr("The plan cannot run with this start index: plan again with --start {0} or lower.", lowered)};
}

const char* chooseAnotherName() {
    return tr("Choose another --base or --ext.");
}

std::vector<std::string> notAFileName(const std::string& name) {
    return {tr("The plan cannot run: \"{0}\" cannot be a file name (a \"/\", a line break, or longer "
               "than {1} bytes).",
               name, NAME_MAX),
            chooseAnotherName()};
}

} // namespace

// Reads the verdict from the state planning left in the form. The first matching cause wins, so an
// empty listing is reported before any question about names.
std::vector<std::string> planRefusal(const Session& session) {
    const TForm1& f = session.form();
    const std::string& dir = session.directory();
    if (f.FileCount == 0) return noMatch(dir, f.FileListBox1.Mask());
    // DupLine counts the report's header lines too. Five above ReportHeaderLines means five
    // existing names, and the test keeps the subtraction positive before the cast.
    if (f.DupLine > ReportHeaderLines)
        return duplicatesFound(visibleRegister(f.RichEdit1),
                               static_cast<std::size_t>(f.DupLine - ReportHeaderLines), dir);
    // A refused name is excluded here, so that it is not reported as a start index that is too
    // high.
    if (f.mode() != Mode::Rename && !f.NewNameRefused) return startTooHigh(f.SpinEdit1.value());
    // The window's message has said what the volume refuses.
    if (f.NewNameRefused) return {chooseAnotherName()};
    if (auto name = badName(session); !name.empty()) return notAFileName(name);
    return {};
}

// Puts the causes in the same order as the session's overload, but from the plan's own fields.
// `dir` goes into messages, while p.directory is used for the volume check.
std::vector<std::string> planRefusal(const DirectoryPlan& p, const std::string& dir) {
    if (p.names.empty()) return noMatch(dir, p.mask);
    if (!p.plan.duplicates.empty()) {
        // The register view's duplicate report, as the window shows it.
        std::vector<std::string> report;
        // The 2 is for the lines duplicatesFound appends; the moved vector keeps its capacity.
        report.reserve(std::size(main_window_texts::DuplicateReport) + p.plan.duplicates.size() + 2);
        // A null entry in the table marks where the directory's path goes.
        for (const char* line : main_window_texts::DuplicateReport)
            report.emplace_back(line ? line : p.directory);
        // duplicates holds indexes into newNames, not the names themselves.
        for (std::int32_t k : p.plan.duplicates)
            report.push_back(p.plan.newNames[static_cast<std::size_t>(k)]);
        return duplicatesFound(std::move(report), p.plan.duplicates.size(), dir);
    }
    if (p.plan.lowered) return startTooHigh(p.plan.start);
    if (auto refusal = firstRefusal(p.plan.newNames, p.directory, p.volume.kind))
        return {*refusal, chooseAnotherName()};
    for (const std::string& name : p.plan.newNames)
        if (!isPlainFileName(name) || name.size() > NAME_MAX) return notAFileName(name);
    return {};
}

// A register written over one of the files the run renames would be renamed away with them.
bool isOneOfThePairs(const ShownPairs& pairs, const std::string& directory, const std::string& file) {
    // Compared as text, so both directories must be written in the same absolute form.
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

} // namespace kd2
