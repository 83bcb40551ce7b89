#include "register/import.h"

#include "controls/directory.h"
#include "controls/errors.h"
#include "register/export.h"
#include "register/pair_count.h"

#include <optional>

namespace kd2 {
namespace {

void copyPairs(MainWindowState& f, std::int32_t n) {
    // Registers larger than the template still get a line for every pair.
    f.Memo1.extendTo(static_cast<std::size_t>(n) + 1, " ");
    f.Memo2.extendTo(static_cast<std::size_t>(n) + 1, " ");
    f.Cursor = CursorShape::Wait;
    f.ScanPos = 0;
    f.PairPos = 0;
    for (std::int32_t k = 0; k < n; ++k) {
        f.Memo1.put(f.PairPos, f.Memo5.get(f.ScanPos + 1));
        f.Memo2.put(f.PairPos, f.Memo5.get(f.ScanPos + 2));
        f.ScanPos += 2;
        f.PairPos += 1;
    }
    f.Cursor = CursorShape::Arrow;
}

// The register's directory as one reading. A directory that is not absolute names no place of its
// own, and one that cannot be read holds nothing: every lookup in it misses.
DirectorySnapshot readRegisterDirectory(const std::string& directory) {
    if (directory.empty() || directory[0] != '/') return {};
    try {
        return DirectorySnapshot::read(directory);
    } catch (const PlatformError&) {
        return {};
    }
}

void reportMissing(MainWindowState& f, const std::string& name) {
    f.dialogs.message("Súbor " + joinPath(f.Memo3.get(0), name) + " nebol nájdený! Proces zastavený!");
    f.Button6Click();
    f.StatusBar1.panel(2) = "ERROR";
    f.Label11.Caption = "CHYBA Niektorý súbor neexistuje.";
    f.NextIndex = 0;
}

void checkPairs(MainWindowState& f, std::int32_t n) {
    f.Cursor = CursorShape::Wait;
    f.Gauge1.Max = n;
    f.NextIndex = 1;
    DirectorySnapshot directory = readRegisterDirectory(f.Memo3.get(0));
    for (f.ScanPos = 0; f.ScanPos < n; ++f.ScanPos) {
        std::string newName = f.Memo2.get(f.ScanPos);
        f.SearchRecName = directory.contains(newName) ? newName : std::string();
        if (newName.empty() || f.SearchRecName != newName) {
            reportMissing(f, newName);
            break;
        }
        f.RichEdit1.put(f.ScanPos + 1, newName + " undo " + f.Memo1.get(f.ScanPos));
        if (f.ScanPos == n - 1) f.Button3.Enabled = true;
        f.Gauge1.Position = f.ScanPos + 1;
    }
    f.Cursor = CursorShape::Arrow;
    f.Gauge1.Position = 0;
}

} // namespace

void importRegister(MainWindowState& f) {
    // The pair lists are replaced before the dialog: an import that ends early leaves blank lines
    // there, nothing that "Štart" could carry out. Only a verified last pair enables it again.
    f.Button3.Enabled = false;
    f.support.loadTemplate(f.Memo1);
    f.support.loadTemplate(f.Memo2);
    f.Memo5.clear();
    auto path = f.dialogs.openFile({RegisterFilter, "", f.workingDirectory()});
    if (!path) return;
    f.Memo5.load(*path);
    if (f.Memo5.get(2) == " ") return;
    auto n = registerPairCount(f.Memo5);
    if (!n) {
        f.dialogs.message("Súbor " + *path + " nie je register: chýba koniec zoznamu mien.");
        return;
    }
    f.DupLine = *n;
    f.RichEdit1.extendTo(static_cast<std::size_t>(*n) + 1, "");
    f.RichEdit1.put(0, "Prac. adresár: " + f.Memo5.get(0));
    f.RichEdit1.put(1, "Súborov: " + std::to_string(*n));
    copyPairs(f, *n);
    f.support.loadTemplate(f.Memo3);
    f.Memo3.put(0, f.Memo5.get(0));
    checkPairs(f, *n);
    if (f.NextIndex == 1) {
        f.StatusBar1.panel(1) = "UNDO";
        f.Label11.Caption = "Režim: UNDO Premenovanie podla registra.";
        f.StatusBar1.panel(2) = "Register LOAD";
        f.RichEdit1.put(0, f.Memo3.get(0));
    }
}

} // namespace kd2
