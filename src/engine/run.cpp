/*
 * Carries out the planned renames, or takes them back, when the button is pressed. The click first
 * offers to save the old names, then picks the direction from the status bar text: RENAME goes
 * from Memo1 to Memo2 in the working directory, UNDO from Memo2 to Memo1 in the directory on the
 * first line of Memo3. Any other text renames nothing.
 */
#include "controls/rename.h"
#include "engine/main_window_state.h"

namespace kd2 {

void MainWindowState::Button3Click() {
    Button3.Enabled = false;
    // Cleared first, so a click that ends without a run leaves no earlier result behind.
    LastRun = {};
    if (!RegisterSaved && Memo4.get(7) == "True" &&
        dialogs.confirm("Chcete uložiť staré mená súborov do registra?")) {
        try {
            Button1Click();
        } catch (...) {
            // The user asked for a register and did not get one: rename nothing, and let "Štart"
            // be pressed again once the cause is mended.
            Button3.Enabled = true;
            throw;
        }
    }
    if (StatusBar1.panel(1)() == "RENAME") runPairs(FileCount, workingDirectory(), Memo1, Memo2);
    if (StatusBar1.panel(1)() == "UNDO") runPairs(DupLine, Memo3.get(0), Memo2, Memo1);
}

void MainWindowState::runPairs(std::int32_t count, const std::string& directory, const LineList& from,
                               const LineList& to) {
    ProgressBar1.Max = count;
    ScanPos = 0;
    Cursor = CursorShape::Wait;
    RenameDirectory dir(directory);
    LastRun = {true, count, 0};
    for (std::int32_t k = 0; k < count; ++k) {
        ProgressBar1.Position = k;
        std::string target = to.get(k);
        bool renamed = dir.renameNoReplace(from.get(k), target);
        ScanPos = k + 1;
        bool ok = renamed && dir.holdsRegularFile(target);
        // A failed pair is only counted and marked; the loop goes on with the next.
        if (!ok) ++LastRun.failed;
        RichEdit1.append(k + 1, ok ? " OK" : " ERR");
    }
    Cursor = CursorShape::Arrow;
    ProgressBar1.Position = 0;
}

} // namespace kd2
