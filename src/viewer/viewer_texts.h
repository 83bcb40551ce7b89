// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "controls/captioned.h"

#include <string>

// The image viewer's own texts, byte for byte as its users read them: its caption, its controls'
// captions and hints, its status-bar panels and its messages. The code and the tests take them
// from here; viewer_texts_test.cpp spells each out once more.
namespace kd2::viewer_texts {

inline constexpr const char* Caption = "Prezerač obrázkov Kodrava Image View";
inline constexpr const char* DriveComboBox1Hint = "Jednotka.";
inline constexpr const char* DirectoryListBox1Hint = "Adresár.";
inline constexpr const char* StaticText1 = "Prípona:";
inline constexpr Captioned ComboBox1{"JPG", "Prípona súboru."};
inline constexpr const char* GroupBox1 = "Nadstavenie:";
inline constexpr Captioned CheckBox2{"Centrovať", "Vycestuje obraz do stredu okna."};
inline constexpr Captioned CheckBox1{"Auto Zoom", "Obraz zväčší na celú velkosť okna."};
inline constexpr Captioned CheckBox3{"Speed load", "Načítavanie po roadkoch."};
inline constexpr Captioned Button1{"Koniec", "Uzavretie okna."};
inline constexpr Captioned Button2{
    "Pracovný adresár...", "Nadstavenie zvoleného adresára ako aktívneho adresára do hlavného programu."};

// Status-bar panels 1 to 3, lowered while their option is on.
inline constexpr const char* PanelCentre = "CETR";
inline constexpr const char* PanelZoom = "ZOOM";
inline constexpr const char* PanelSpeed = "SPEED";
inline std::string directoryPanel(const std::string& directory) {
    return "Adresár: " + directory;
}

// Messages of ours: the path and the system's or the decoder's text follow.
inline constexpr const char* CannotOpenPicture = "Obrázok sa nedá otvoriť";
inline constexpr const char* NoPictureDecoder = "Obrázok sa nedá načítať, chýba dekodér obrázkov: ";
// Why a picture is not shown although its file reads: it has more pixels than the viewer allocates.
// Stands in brackets after the decoder's own text, which may be English.
inline std::string pictureTooLarge(long long width, long long height) {
    return "obrázok je príliš veľký: " + std::to_string(width) + " × " + std::to_string(height) + " bodov";
}

} // namespace kd2::viewer_texts
