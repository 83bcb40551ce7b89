#include "cli/verdict.h"

#include "cli/report.h"
#include "controls/rename.h"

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
        return {"No file in " + dir + " matches " + f.FileListBox1.Mask() + " (letter case ignored).",
                "Give the extension of the files to rename with --ext."};
    if (f.DupLine > ReportHeaderLines) {
        std::vector<std::string> out = visibleRegister(f.RichEdit1);
        out.push_back("The plan cannot run: " + std::to_string(f.DupLine - ReportHeaderLines) +
                      " of its new names already exist in " + dir + ".");
        out.push_back("Choose another --base, --start or --ext, or rename the files of those names.");
        return out;
    }
    if (f.mode() != Mode::Rename)
        return {"The plan cannot run with this start index: plan again with --start " +
                std::to_string(f.SpinEdit1.value()) + " or lower."};
    if (auto name = badName(session); !name.empty())
        return {"The plan cannot run: \"" + name +
                    "\" cannot be a file name (a \"/\", a line break, or "
                    "longer than " +
                    std::to_string(NAME_MAX) + " bytes).",
                "Choose another --base or --ext."};
    return {};
}

} // namespace kd2
