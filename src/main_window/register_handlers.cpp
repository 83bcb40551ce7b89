// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The register's handlers of the main window: "Ulož" (the export) and "Načítaj" (the import with its
// undo check). The register layer does the work on plain values; these put its results into the
// window's lists, labels and panels.
#include "main_window/main_form.h"

#include "register/journal.h"

#include "file_system/whole_file.h"
#include "messages/errors.h"
#include "register/register_export.h"
#include "register/register_pairs.h"
#include "register/resume.h"

#include <algorithm>

namespace kd2 {
namespace {

// The pairs as the window's lists hold them: the first always, then on to the first empty old name.
RegisterPairs pairsOfLists(const TForm1& f) {
    RegisterPairs reg{f.workingDirectory(), {}};
    std::int32_t k = 0;
    do {
        reg.pairs.push_back({f.Memo1.get(k), f.Memo2.get(k)});
        ++k;
    } while (!f.Memo1.view(k).empty());
    return reg;
}

void copyPairs(TForm1& f, const RegisterPairs& reg) {
    const auto n = static_cast<std::int32_t>(reg.pairs.size());
    // Registers larger than the template still get a line for every pair.
    f.Memo1.extendTo(reg.pairs.size() + 1, " ");
    f.Memo2.extendTo(reg.pairs.size() + 1, " ");
    f.Cursor = CursorShape::Wait;
    for (std::int32_t k = 0; k < n; ++k) {
        f.Memo1.put(k, reg.pairs[static_cast<std::size_t>(k)].oldName);
        f.Memo2.put(k, reg.pairs[static_cast<std::size_t>(k)].newName);
    }
    f.Cursor = CursorShape::Arrow;
}

void reportMissing(TForm1& f, const std::string& name) {
    f.dialogs.message(main_window_texts::fileNotFound(joinPath(f.Memo3.get(0), name)));
    f.Button6Click();
    f.StatusBar1.panel(2) = main_window_texts::RegisterError;
    f.Label11.Caption = main_window_texts::FileMissing;
    f.NextIndex = 0;
}

std::size_t countOf(const std::vector<ResumedPair>& pairs, PairMark mark) {
    return static_cast<std::size_t>(
        std::count_if(pairs.begin(), pairs.end(), [mark](const ResumedPair& p) { return p.mark == mark; }));
}

// A run cut off part-way leaves its first pairs renamed and the rest not, which the undo check
// refuses. Asked, this puts back what it renamed, as the command line's resume does, and marks each
// pair's line as the resume left it. False when it is no such run or the user would not.
bool offerToPutBack(TForm1& f, const RegisterPairs& reg) {
    ResumeCheck check;
    try {
        check = checkCutOffRun(reg);
    } catch (const PlatformError&) {
        return false; // the check's own refusal says what it could
    }
    const auto renamed =
        static_cast<std::size_t>(std::count(check.renamed.begin(), check.renamed.end(), true));
    if (check.stop || renamed == 0) return false;
    if (!f.dialogs.confirm(main_window_texts::cutOffQuestion(renamed, reg.pairs.size()))) return false;
    std::vector<ResumedPair> resumed = resumeRun(reg, check, ResumeDirection::Back);
    f.RichEdit1.put(0, f.Memo3.get(0));
    for (std::size_t k = 0; k < resumed.size(); ++k) {
        const auto& pair = reg.pairs[k];
        f.RichEdit1.put(static_cast<std::int32_t>(k + 1), pair.newName + " undo " + pair.oldName + " " +
                                                              std::string(markText(resumed[k].mark)));
    }
    f.StatusBar1.panel(2) = main_window_texts::RegisterLoaded;
    f.Label11.Caption =
        main_window_texts::putBack(countOf(resumed, PairMark::Ok), countOf(resumed, PairMark::Err));
    return true;
}

// Shows the check's verdict as the check goes: each pair found in its view line, the gauge on, and
// at the first missing one the message and the plan of the directory shown, unless the register is
// a cut-off run's that the user has put back.
void showCheck(TForm1& f, const RegisterPairs& reg, const UndoCheck& check) {
    const auto n = static_cast<std::int32_t>(reg.pairs.size());
    const auto found = static_cast<std::int32_t>(check.missing.value_or(reg.pairs.size()));
    f.Cursor = CursorShape::Wait;
    f.Gauge1.Max = n;
    f.NextIndex = 1;
    for (std::int32_t k = 0; k < found; ++k) {
        std::string newName = f.Memo2.get(k);
        f.RichEdit1.put(k + 1, newName + " undo " + f.Memo1.get(k));
        if (k == n - 1) f.Button3.Enabled = true;
        f.Gauge1.Position = k + 1;
    }
    if (check.missing) {
        f.NextIndex = 0;
        if (!offerToPutBack(f, reg)) reportMissing(f, f.Memo2.get(found));
    }
    f.Cursor = CursorShape::Arrow;
    f.Gauge1.Position = 0;
}

} // namespace

void TForm1::Button1Click() {
    exportRegister(true);
}

bool TForm1::exportForRun() {
    return exportRegister(false);
}

// Saved only once the file is written, or, pressed by the user, when they chose not to write one: a
// step that failed leaves the run to offer the save again, and a run that asked for it to rename
// nothing. A run's offer cancelled changes nothing at all.
bool TForm1::exportRegister(bool cancelCounts) {
    checkRegisterDirectory(workingDirectory());
    RegisterPairs reg = pairsOfLists(*this);
    LineList lines = exportedLines(support, reg);
    auto path = dialogs.saveFile({RegisterFilter, "default.kd2", workingDirectory()});
    if (path) writeWholeFile(*path, lines.text());
    if (!path && !cancelCounts) return false;
    Memo5 = std::move(lines);
    RegisterSaved = true;
    StatusBar1.panel(2) = main_window_texts::RegisterSaved;
    return true;
}

void TForm1::Button2Click() {
    clearForImport();
    auto path = dialogs.openFile({RegisterFilter, "", workingDirectory()});
    if (!path) return;
    importRegister(*path);
}

void TForm1::Spt1Click() {
    auto entry = lastRunToUndo(journalEntries(journalFolder()));
    if (!entry) {
        Spt1.Enabled = false;
        dialogs.message(main_window_texts::NothingToUndo);
        return;
    }
    clearForImport();
    importRegister(entry->path);
}

void TForm1::refreshUndoItem() {
    try {
        Spt1.Enabled = !journalEntries(journalFolder()).empty();
    } catch (const PlatformError&) {
        Spt1.Enabled = false;
    }
}

// The pair lists are replaced before the register is read: an import that ends early leaves blank
// lines there, nothing that "Štart" could carry out. Only a verified last pair enables it again.
void TForm1::clearForImport() {
    Button3.Enabled = false;
    support.loadTemplate(Memo1);
    support.loadTemplate(Memo2);
    Memo5.clear();
}

void TForm1::importRegister(const std::string& path) {
    Memo5.load(path);
    if (Memo5.get(2) == " ") return;
    auto reg = registerPairsOf(Memo5);
    if (!reg) {
        dialogs.message(main_window_texts::noRegister(path));
        return;
    }
    const auto n = static_cast<std::int32_t>(reg->pairs.size());
    ImportedPairs = n;
    RichEdit1.extendTo(reg->pairs.size() + 1, "");
    RichEdit1.put(0, main_window_texts::importedDirectory(Memo5.get(0)));
    RichEdit1.put(1, main_window_texts::importedFiles(n));
    copyPairs(*this, *reg);
    support.loadTemplate(Memo3);
    Memo3.put(0, Memo5.get(0));
    showCheck(*this, *reg, checkUndo(*reg));
    if (NextIndex == 1) {
        setMode(Mode::Undo);
        Label11.Caption = main_window_texts::UndoMode;
        StatusBar1.panel(2) = main_window_texts::RegisterLoaded;
        RichEdit1.put(0, Memo3.get(0));
    }
}

} // namespace kd2
