// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <string>

// The Slovak texts that the Qt layer shows of its own: the captions of the dialogs it builds, the
// names it gives assistive technology for what has no caption, and its printing errors. The texts of
// the windows' models are in their own tables.
namespace kd2::gui::qt_texts {

// Message boxes and the file dialog.
inline constexpr const char* Ok = "OK";
inline constexpr const char* Yes = "Áno";
inline constexpr const char* No = "Nie";
inline constexpr const char* SaveRegisterTitle = "Uložiť register";
inline constexpr const char* LoadRegisterTitle = "Načítať register";
inline constexpr const char* LookIn = "Hľadať v:";
inline constexpr const char* FileName = "Meno súboru:";
inline constexpr const char* FileType = "Typ súboru:";
inline constexpr const char* Save = "Uložiť";
inline constexpr const char* Open = "Otvoriť";
inline constexpr const char* Cancel = "Zrušiť";
inline std::string replaceQuestion(const std::string& path) {
    return "Súbor " + path + " už existuje. Nahradiť ho?";
}

// Printing.
inline constexpr const char* PrinterTitle = "Tlačiareň";
inline constexpr const char* PrintFailed = "Tlač sa nepodarila.";
inline constexpr const char* PrintNewPageFailed = "Tlač sa nepodarila: nedá sa začať nová strana.";
inline std::string printRefused(const std::string& where) {
    return "Tlač sa nepodarila: " + where + " neprijíma tlačovú úlohu.";
}

// Names for assistive technology.
inline constexpr const char* StatusBar = "Stavový riadok";
inline constexpr const char* PanelLowered = "Zapnuté";
inline constexpr const char* PanelRaised = "Vypnuté";
inline constexpr const char* ViewerFiles = "Súbory";
inline constexpr const char* ViewerPicture = "Obrázok";
inline constexpr const char* PlayerFiles = "Súbory WAV";

} // namespace kd2::gui::qt_texts
