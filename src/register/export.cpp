#include "register/export.h"

#include "controls/errors.h"
#include "controls/whole_file.h"

#include <algorithm>
#include <string_view>

namespace kd2 {
namespace {

// Pairs that carry names: the old-name lines before the first empty or single-blank one (a file
// name is never a single blank; after an import the blanks are the template's).
std::size_t namedPairs(const LineList& oldNames) {
    std::size_t n = 0;
    while (!oldNames.view(n).empty() && oldNames.view(n) != " ")
        ++n;
    return n;
}

// A template too short for the pairs would lose the last ones and the end mark; the file must always
// read back, so the buffer grows by template lines until lines 0 to 2n + 2 are there. A template that
// ends with a line break loads with an empty last line, which is no template line: the added lines
// go before it, so the file still ends with the template's break.
void extendTemplate(LineList& buffer, std::size_t lines) {
    std::size_t last = buffer.size() - 1;
    bool finalBreak = last > 0 && buffer.line(last).empty();
    if (!finalBreak) {
        buffer.extendTo(lines, " ");
        return;
    }
    if (last >= lines) return;
    buffer.put(last, " ");
    buffer.extendTo(lines + 1, " ");
    buffer.put(lines, "");
}

void layPairs(MainWindowState& f) {
    const std::size_t pairs = namedPairs(f.Memo1);
    extendTemplate(f.Memo5, 2 * pairs + 3);
    f.Memo5.put(0, f.workingDirectory());
    do {
        f.Memo5.put(f.ScanPos + 1, f.Memo1.view(f.PairPos));
        f.Memo5.put(f.ScanPos + 2, f.Memo2.view(f.PairPos));
        f.ScanPos += 2;
        f.PairPos += 1;
    } while (!f.Memo1.view(f.PairPos).empty());
    // The import finds the pairs' end only at a single blank on line 2n + 2; a template whose lines
    // hold anything else would leave a file that cannot be read back, so the end mark is written here.
    auto afterPairs = static_cast<long long>(2 * std::max<std::size_t>(pairs, 1));
    f.Memo5.put(afterPairs + 1, " ");
    f.Memo5.put(afterPairs + 2, " ");
}

} // namespace

void exportRegister(MainWindowState& f) {
    // Line 0 holds the directory: a line break in its path would split it and shift every pair, so
    // that an undo renames files in another folder.
    if (f.workingDirectory().find_first_of("\r\n") != std::string::npos)
        throw PlatformError("Register nie je možné uložiť: cesta k pracovnému adresáru obsahuje "
                            "zalomenie riadku: " +
                            f.workingDirectory());
    f.ScanPos = 0;
    f.PairPos = 0;
    f.support.loadTemplate(f.Memo5);
    layPairs(f);
    auto path = f.dialogs.saveFile({RegisterFilter, "default.kd2", f.workingDirectory()});
    if (path) writeWholeFile(*path, f.Memo5.text());
    // Saved only once the file is written, or the user chose not to write one: a step that failed
    // leaves the run to offer the save again, and a run that asked for it to rename nothing.
    f.RegisterSaved = true;
    f.StatusBar1.panel(2) = "Register SAVE";
}

} // namespace kd2
