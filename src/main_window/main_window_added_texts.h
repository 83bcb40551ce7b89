// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "register/register_texts.h"
#include "settings/support_texts.h"

#include <cstddef>
#include <string>

// The main window's messages that are ours, in its language and manner: where it refuses what would
// lose or mislead (no printer to print on, a file that is no register, a register that could not be
// read back, a template far too long), it says so.
namespace kd2::main_window_texts {

inline constexpr const char* NoPrinter = "Nie je nainštalovaná žiadna tlačiareň.";
inline std::string noRegister(const std::string& path) {
    return "Súbor " + path + " nie je register: chýba koniec zoznamu mien.";
}

// A duplicate that the volume found only in another letter case (a camera card): said beside the
// duplicate report, whose texts stay as they are.
inline std::string caseOnlyDuplicates(const std::string& directory, std::size_t count) {
    return "Zväzok, na ktorom je adresár " + directory +
           ", nerozlišuje veľké a malé písmená: " + std::to_string(count) +
           " z nových mien tam existuje len s inou veľkosťou písmen. Meno, ktoré sa líši len veľkosťou "
           "písmen, je preň to isté meno, aj vlastné meno súboru, ktorému sa mení len veľkosť písmen "
           "(napríklad obrazok1.jpg na Obrazok1.jpg). Zmeňte meno alebo príponu.";
}

// A new name that no directory can hold, whatever its volume: why, by the first thing that makes it so.
inline std::string notAFileName(const std::string& name, std::size_t longest) {
    std::string why;
    if (name.find('/') != std::string::npos)
        why = "obsahuje lomku (/), ktorá oddeľuje adresáre";
    else if (name.find_first_of("\r\n") != std::string::npos)
        why = "obsahuje koniec riadka";
    else if (name.find('\0') != std::string::npos)
        why = "obsahuje nulový znak";
    else if (name.size() > longest)
        why = "je dlhšie ako " + std::to_string(longest) + " bajtov";
    else
        why = "nie je platné meno súboru (prázdne, „.“ alebo „..“)";
    return "Nové meno súboru " + name + " " + why + ". Plán sa nedá vykonať: zmeňte meno alebo príponu.";
}

// "Načítaj" of a register whose run was cut off part-way.
inline std::string cutOffQuestion(std::size_t renamed, std::size_t pairs) {
    return "Premenovanie podľa tohto registra bolo prerušené: " + std::to_string(renamed) + " z " +
           std::to_string(pairs) +
           " súborov už má nové meno, ostatné ešte staré. Vrátiť premenovaným súborom staré mená?";
}
inline std::string putBack(std::size_t back, std::size_t failed) {
    std::string text =
        "Prerušené premenovanie vrátené: " + std::to_string(back) + " súborov má opäť staré meno.";
    if (failed > 0) text += " Nevrátené (ERR): " + std::to_string(failed) + ".";
    return text;
}

// The journal of runs: the way back from every run, whether or not a register was saved.
inline constexpr const char* Spt1 = "&Späť";
inline constexpr const char* Spt1Hint =
    "Vrátiť posledné premenovanie: načíta ho z denníka behov ako register";
inline constexpr const char* NothingToUndo =
    "V denníku behov nie je žiadne premenovanie, ktoré by sa dalo vrátiť.";
inline std::string journalNotWritten(const std::string& why) {
    return "Záznam do denníka behov sa nepodarilo zapísať (" + why +
           "), takže toto premenovanie sa nebude dať vrátiť cez „Späť“. Premenovať aj tak?";
}

using register_texts::lineBreakInDirectory;
using support_texts::templateTooLong;

} // namespace kd2::main_window_texts
