// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "cli/verdict.h"

#include "cli/report.h"
#include "controls/rename.h"
#include "controls/texts.h"

#include <climits>

namespace kd2 {
namespace {

std::string badName(const Session& session) {
    for (std::int32_t k = 0, n = session.pairCount(); k < n; ++k) {
        std::string_view name = session.pair(k).newName;
        if (!isPlainFileName(name) || name.size() > NAME_MAX) return std::string(name);
    }
    return {};
}

} // namespace

std::vector<std::string> planRefusal(const Session& session) {
    const TForm1& f = session.form();
    const std::string& dir = session.directory();
    if (f.FileCount == 0)
        return {tr("No file in {0} matches {1} (letter case ignored).", dir, f.FileListBox1.Mask()),
                tr("Give the extension of the files to rename with --ext.")};
    if (f.DupLine > ReportHeaderLines) {
        std::vector<std::string> out = visibleRegister(f.RichEdit1);
        out.push_back(tr("The plan cannot run: {0} of its new names already exist in {1}.",
                         f.DupLine - ReportHeaderLines, dir));
        out.push_back(tr("Choose another --base, --start or --ext, or rename the files of those names."));
        return out;
    }
    if (f.mode() != Mode::Rename)
        return {tr("The plan cannot run with this start index: plan again with --start {0} or lower.",
                   f.SpinEdit1.value())};
    if (auto name = badName(session); !name.empty())
        return {tr("The plan cannot run: \"{0}\" cannot be a file name (a \"/\", a line break, or longer "
                   "than {1} bytes).",
                   name, NAME_MAX),
                tr("Choose another --base or --ext.")};
    return {};
}

} // namespace kd2
