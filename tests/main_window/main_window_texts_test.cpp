// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The main window's table of texts, spelt out as its users read them: a slip in the table shows
// here even where the other tests take their texts from it.
#include "main_window/main_window_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace kd2::test {
namespace {

namespace t = main_window_texts;

// The comparison is exact, so spacing and accents count as much as letters: Title ends with a
// space, Tlaiare1 has three spaces before its dots, and DuplicateFromList has two spaces after
// CHYBA where Duplicate has one. An intended change of a text has to be made both in the table and
// here.
TEST(MainWindowTexts, AreTheWindowsOwnWords) {
    // Each pair owns its strings, so plain constants and texts built by a function fit in one
    // list. A function gets a sample argument, and diskFigures gets two different ones, 9537 and
    // 12, so that swapped figures would be noticed. Nothing walks the table itself: a new constant
    // stays unchecked until a row is added for it.
    const std::vector<std::pair<std::string, std::string>> texts = {
        {t::Caption, "Kodrava 2"},
        {t::CaptionVersion, "ver. 2 / November 2001"},
        {t::CaptionAuthor, "Autor: Dravenik"},
        {t::Edit1.caption, "Obrazok"},
        {t::Edit1.hint, "Nové meno súboru"},
        {t::SpinEdit1Hint, "Počiatočný index"},
        {t::Edit2.caption, "JPG"},
        {t::Edit2.hint, "Prípona súboru"},
        {t::ComboBox1.caption, "BMP"},
        {t::ComboBox1.hint, "Ponuka štandartních prípon"},
        {t::Button1.caption, "Ulož"},
        {t::Button1.hint, "Uloženie registra na disk"},
        {t::Button2.caption, "Načítaj"},
        {t::Button2.hint, "Načítanie registra z disku (UNDO)"},
        {t::Button3.caption, "Štart"},
        {t::Button3.hint, "Spustenie procesu"},
        {t::Button4.caption, "Vybrať"},
        {t::Button4.hint, "Vybrať príponu"},
        {t::Button5.caption, "Reset"},
        {t::Button5.hint, "Nadstaviť prednadstavené údaje"},
        {t::Button6.caption, "Obnoviť"},
        {t::Button6.hint, "Aktualizovať údaje"},
        {t::Button7.caption, "Tisk"},
        {t::Button7.hint, "Tlač registra"},
        {t::Gauge1Hint, "Indikátor priebehu procesu rezidentného protokolu"},
        {t::ProgressBar1Hint, "Indikácia priebehu procesu"},
        {t::DriveComboBox1Hint, "Aktívna disková jednotka"},
        {t::DirectoryListBox1Hint, "Aktívna pracovná zložka"},
        {t::FileListBox1Hint, "Výpis súborov ktoré sa spracujú"},
        {t::BitBtn1Hint, "Pomoc"},
        {t::BitBtn2Hint, "Autor"},
        {t::BitBtn4Hint, "Koniec"},
        {t::BitBtn5Hint, "Prehliadač"},
        {t::BitBtn6Hint, "Prehráveč Wav súborov."},
        {t::Panel6Hint, "Info o aktuálnom stave programu"},
        {t::RichEdit1Hint, "Register"},
        {t::Title, "Kodrava v.2 / 11-2001 "},
        {t::ExtensionsCaption, "Štandartné prípony:"},
        {t::InfoCaption, "Info:"},
        {t::NameCaption, "Meno:"},
        {t::IndexCaption, "Index:"},
        {t::ExtensionCaption, "Prípona:"},
        {t::ProgressCaption, "Priebeh procesu"},
        {t::RegisterCaption, "Register:"},
        {t::SettingsMenu, "&Nastavenie"},
        {t::PrintingMenu, "Tlač"},
        {t::HintsMenu, "Popis k tlačidlám"},
        {t::RegisterSavingMenu, "Ukladanie registra"},
        {t::ExitMenu, "Ukončenie programu"},
        {t::ViewersMenu, "Pr&ehliadač"},
        {t::Koniec1, "&Koniec"},
        {t::Tlaiare1, "Tlačiareň   ..."},
        {t::Obrzky1, "Obrázky ..."},
        {t::Wav1, "Wav ..."},
        {t::Autor1, "&Autor"},
        {t::Pomoc1, "&Pomoc"},
        {t::SwitchedOn, "Zapnuté"},
        {t::SwitchedOff, "Vypnuté"},
        {t::Allowed, "Povolená"},
        {t::Forbidden, "Zakázaná"},
        {t::ExitAtOnce, "Priamo"},
        {t::ExitAsks, "Opítať sa"},
        {t::PanelBrowse, "Browse"},
        {t::ModeRename, "RENAME"},
        {t::ModeUndo, "UNDO"},
        {t::ModeError, "ERROR"},
        {t::RegisterStart, "Register EDIT"},
        {t::RegisterEdited, "Register Edit"},
        {t::RegisterSaved, "Register SAVE"},
        {t::RegisterLoaded, "Register LOAD"},
        {t::RegisterError, "ERROR"},
        {t::Panel3, "Vantrelo"},
        {t::Panel4, "Dravenik"},
        {t::Unknown, "???"},
        {t::fileCount(12), "Počet súborov: 12"},
        {t::workingDirectory("/home/a"), "Pracovný adresár: /home/a"},
        {t::diskFigures(9537, 12), "Veľkosť disku: 9537 MB volné: 12 MB"},
        {t::RenameMode, "Režim: RENAME Premenovanie podla šablony."},
        {t::UndoMode, "Režim: UNDO Premenovanie podla registra."},
        {t::DuplicateFromList, "CHYBA  Nové meno súboru už existuje."},
        {t::Duplicate, "CHYBA Nové meno súboru už existuje."},
        {t::FileMissing, "CHYBA Niektorý súbor neexistuje."},
        {t::indexLowered(9990), "Index presiahol max. hodnotu. Upravený na 9990"},
        {t::SaveOldNamesQuestion, "Chcete uložiť staré mená súborov do registra?"},
        {t::ExitQuestion, "Ukončiť program?"},
        {t::NotAllowed, "Funkcia nieje sprístupnená v nadstaveniach!"},
        {t::NoPrinter, "Nie je nainštalovaná žiadna tlačiareň."},
        {t::fileNotFound("/a/b.JPG"), "Súbor /a/b.JPG nebol nájdený! Proces zastavený!"},
        {t::noRegister("/a/r.kd2"), "Súbor /a/r.kd2 nie je register: chýba koniec zoznamu mien."},
        {t::lineBreakInDirectory("/a\nb"),
         "Register nie je možné uložiť: cesta k pracovnému adresáru obsahuje znak konca riadka: /a\nb"},
        {t::missingSupportFile("kd2.sys"),
         "Chýba súbor kd2.sys!!!. Program naištalujte znova. Program sa ukončí!"},
        {t::templateTooLong(100),
         "Súbor kd2.for je dlhší ako 100 bajtov. Program nainštalujte znova. Program sa ukončí!"},
        {t::importedDirectory("/a"), "Prac. adresár: /a"},
        {t::importedFiles(3), "Súborov: 3"},
        {t::PrintJob, "Protokol"},
    };
    // EXPECT lets the loop go on after a mismatch, so one run reports each wrong row. The rows
    // carry no names, but the failure message prints both strings, which is enough to find the
    // constant.
    for (const auto& [table, words] : texts)
        EXPECT_EQ(table, words);
}

TEST(MainWindowTexts, TheDuplicateReportHasItsNineLines) {
    // The null at index 4 marks the line that has no fixed text: the working directory is written
    // there when a report is made.
    const char* const lines[] = {"Riešenie:",
                                 "Niektorý súbor alebo súbory",
                                 "majú zhodné meno zo súborom ktorý",
                                 "sa nachádza v adresáry:",
                                 nullptr,
                                 "Doporučuje sa:",
                                 "1, Zmeniť meno nových súborov",
                                 "2, Premenovať meno starého súboru",
                                 "Mená duplicitných súborov:"};
    // This has to stop the test on a difference, because the loop below indexes both arrays up to
    // the size of the expected one and would read past the end of a shorter table.
    ASSERT_EQ(std::size(t::DuplicateReport), std::size(lines));
    // A std::string must not be built from a null pointer, so both sides replace null with the
    // same marker before they are compared. Two nulls therefore match, while a null against a real
    // text fails. Building strings also compares the characters and not the addresses, and the
    // streamed index tells which line differs.
    for (std::size_t i = 0; i < std::size(lines); ++i)
        EXPECT_EQ(t::DuplicateReport[i] ? std::string(t::DuplicateReport[i]) : "(the directory)",
                  lines[i] ? std::string(lines[i]) : "(the directory)")
            << i;
}

} // namespace
} // namespace kd2::test
