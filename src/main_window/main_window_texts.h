// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "controls/captioned.h"
#include "settings/support_texts.h"

#include <string>

// The main window's own texts, byte for byte as its users read them: its controls' captions and
// hints, its menus, message boxes, status-bar panels, labels and the register view's report. The
// code and the tests take them from here; main_window_texts_test.cpp spells each out once more.
// The messages added where the window says more than it first did are apart, in
// main_window_added_texts.h.
namespace kd2::main_window_texts {

inline constexpr const char* Caption = "Kodrava 2";
inline constexpr const char* CaptionVersion = "ver. 2 / November 2001";
inline constexpr const char* CaptionAuthor = "Autor: Dravenik";

inline constexpr Captioned Edit1{"Obrazok", "Nové meno súboru"};
inline constexpr const char* SpinEdit1Hint = "Počiatočný index";
inline constexpr Captioned Edit2{"JPG", "Prípona súboru"};
inline constexpr Captioned ComboBox1{"BMP", "Ponuka štandartních prípon"};
inline constexpr Captioned Button1{"Ulož", "Uloženie registra na disk"};
inline constexpr Captioned Button2{"Načítaj", "Načítanie registra z disku (UNDO)"};
inline constexpr Captioned Button3{"Štart", "Spustenie procesu"};
inline constexpr Captioned Button4{"Vybrať", "Vybrať príponu"};
inline constexpr Captioned Button5{"Reset", "Nadstaviť prednadstavené údaje"};
inline constexpr Captioned Button6{"Obnoviť", "Aktualizovať údaje"};
inline constexpr Captioned Button7{"Tisk", "Tlač registra"};
inline constexpr const char* Gauge1Hint = "Indikátor priebehu procesu rezidentného protokolu";
inline constexpr const char* ProgressBar1Hint = "Indikácia priebehu procesu";
inline constexpr const char* DriveComboBox1Hint = "Aktívna disková jednotka";
inline constexpr const char* DirectoryListBox1Hint = "Aktívna pracovná zložka";
inline constexpr const char* FileListBox1Hint = "Výpis súborov ktoré sa spracujú";
inline constexpr const char* BitBtn1Hint = "Pomoc";
inline constexpr const char* BitBtn2Hint = "Autor";
inline constexpr const char* BitBtn4Hint = "Koniec";
inline constexpr const char* BitBtn5Hint = "Prehliadač";
inline constexpr const char* BitBtn6Hint = "Prehráveč Wav súborov.";
inline constexpr const char* Panel6Hint = "Info o aktuálnom stave programu";
inline constexpr const char* RichEdit1Hint = "Register";

// The panels' fixed captions (no models of their own: the window draws them).
inline constexpr const char* Title = "Kodrava v.2 / 11-2001 ";
inline constexpr const char* ExtensionsCaption = "Štandartné prípony:";
inline constexpr const char* InfoCaption = "Info:";
inline constexpr const char* NameCaption = "Meno:";
inline constexpr const char* IndexCaption = "Index:";
inline constexpr const char* ExtensionCaption = "Prípona:";
inline constexpr const char* ProgressCaption = "Priebeh procesu";
inline constexpr const char* RegisterCaption = "Register:";

// The menus, and the items of their models.
inline constexpr const char* SettingsMenu = "&Nastavenie";
inline constexpr const char* PrintingMenu = "Tlač";
inline constexpr const char* HintsMenu = "Popis k tlačidlám";
inline constexpr const char* RegisterSavingMenu = "Ukladanie registra";
inline constexpr const char* ExitMenu = "Ukončenie programu";
inline constexpr const char* ViewersMenu = "Pr&ehliadač";
inline constexpr const char* Koniec1 = "&Koniec";
inline constexpr const char* Tlaiare1 = "Tlačiareň   ...";
inline constexpr const char* Obrzky1 = "Obrázky ...";
inline constexpr const char* Wav1 = "Wav ...";
inline constexpr const char* Autor1 = "&Autor";
inline constexpr const char* Pomoc1 = "&Pomoc";
// The settings menu's pairs: "Popis k tlačidlám", "Ukladanie registra", "Tlač", "Ukončenie programu".
inline constexpr const char* SwitchedOn = "Zapnuté";
inline constexpr const char* SwitchedOff = "Vypnuté";
inline constexpr const char* Allowed = "Povolená";
inline constexpr const char* Forbidden = "Zakázaná";
inline constexpr const char* ExitAtOnce = "Priamo";
inline constexpr const char* ExitAsks = "Opítať sa";

// Status-bar panels: 0 the directory, 1 the mode, 2 the register's state, then the author's two.
inline constexpr const char* PanelBrowse = "Browse";
inline constexpr const char* ModeRename = "RENAME";
inline constexpr const char* ModeUndo = "UNDO";
inline constexpr const char* ModeError = "ERROR";
inline constexpr const char* RegisterStart = "Register EDIT";
inline constexpr const char* RegisterEdited = "Register Edit";
inline constexpr const char* RegisterSaved = "Register SAVE";
inline constexpr const char* RegisterLoaded = "Register LOAD";
inline constexpr const char* RegisterError = "ERROR";
inline constexpr const char* Panel3 = "Vantrelo";
inline constexpr const char* Panel4 = "Dravenik";

// Labels.
inline constexpr const char* Unknown = "???";
inline std::string fileCount(long long count) {
    return "Počet súborov: " + std::to_string(count);
}
inline std::string workingDirectory(const std::string& directory) {
    return "Pracovný adresár: " + directory;
}
inline std::string diskFigures(long long totalMegabytes, long long freeMegabytes) {
    return "Veľkosť disku: " + std::to_string(totalMegabytes) +
           " MB volné: " + std::to_string(freeMegabytes) + " MB";
}
inline constexpr const char* RenameMode = "Režim: RENAME Premenovanie podla šablony.";
inline constexpr const char* UndoMode = "Režim: UNDO Premenovanie podla registra.";
// The plan's duplicate: with two blanks after "CHYBA" when the file list's change planned.
inline constexpr const char* DuplicateFromList = "CHYBA  Nové meno súboru už existuje.";
inline constexpr const char* Duplicate = "CHYBA Nové meno súboru už existuje.";
inline constexpr const char* FileMissing = "CHYBA Niektorý súbor neexistuje.";

// Message boxes and questions.
inline std::string indexLowered(long long index) {
    return "Index presiahol max. hodnotu. Upravený na " + std::to_string(index);
}
inline constexpr const char* SaveOldNamesQuestion = "Chcete uložiť staré mená súborov do registra?";
inline constexpr const char* ExitQuestion = "Ukončiť program?";
inline constexpr const char* NotAllowed = "Funkcia nieje sprístupnená v nadstaveniach!";
inline std::string fileNotFound(const std::string& path) {
    return "Súbor " + path + " nebol nájdený! Proces zastavený!";
}
using support_texts::missingSupportFile;

// The register view: an import's head lines, and the duplicate report's first nine lines, the
// directory in the fifth.
inline std::string importedDirectory(const std::string& directory) {
    return "Prac. adresár: " + directory;
}
inline std::string importedFiles(long long count) {
    return "Súborov: " + std::to_string(count);
}
inline constexpr const char* DuplicateReport[] = {"Riešenie:",
                                                  "Niektorý súbor alebo súbory",
                                                  "majú zhodné meno zo súborom ktorý",
                                                  "sa nachádza v adresáry:",
                                                  nullptr,
                                                  "Doporučuje sa:",
                                                  "1, Zmeniť meno nových súborov",
                                                  "2, Premenovať meno starého súboru",
                                                  "Mená duplicitných súborov:"};
// The print job of the register.
inline constexpr const char* PrintJob = "Protokol";

} // namespace kd2::main_window_texts

#include "main_window/main_window_added_texts.h"
