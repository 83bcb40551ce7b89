// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "controls/captioned.h"

// The help and about windows' own texts, byte for byte as their users read them. The topics' texts
// and titles are help_texts.cpp's; the code and the tests take these from here, and
// window_texts_test.cpp spells each out once more.
namespace kd2 {

namespace help_window_texts {

inline constexpr const char* Caption = "Nápoveda";
// The table of contents; its labels show its hint.
inline constexpr const char* Panel1Hint =
    "Položka ktorá je vybraná je zobrazená v okne a jej odkaz je zneprístupnení.";
inline constexpr const char* Label1 = "Obsah:";
inline constexpr Captioned Button1{"OK", "Zatvorenie okna nápoveda"};
inline constexpr Captioned Button2{"Tisk", "Tisk vybraneho okna"};
inline constexpr const char* NotAllowed = "Funkcia nieje sprístupnená v nadstaveniach!";

} // namespace help_window_texts

namespace about_window_texts {

inline constexpr const char* Caption = "Autor";
inline constexpr const char* StaticText2 = "Aktualizované: Február 2001";
inline constexpr const char* StaticText4 = "Vytvorené v C++ a Qt 6";
inline constexpr const char* GroupBox1 = "Kontakt:";
inline constexpr const char* StaticText5 = "Dravenik";
inline constexpr const char* StaticText6 = "Vodná 7, 949 01 Nitra";
inline constexpr const char* StaticText7 = "037/000 00 00, dravenik@example.com";
inline constexpr const char* Button1 = "OK";

} // namespace about_window_texts

} // namespace kd2
