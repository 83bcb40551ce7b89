// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "controls/captioned.h"

// The WAV player's own texts, byte for byte as its users read them: its caption, its controls'
// captions and hints, its menu and its messages. The code and the tests take them from here;
// player_texts_test.cpp spells each out once more.
namespace kd2::player_texts {

inline constexpr const char* Caption = "Prehrávač Kodrava Wav";

// Display panel.
inline constexpr Captioned Label10{"File: NONE ...", "Názov a cesta prehrávaného súboru."};
inline constexpr const char* Label4 = "Play";
inline constexpr const char* Label5 = "Pause";
inline constexpr const char* Label6 = "Stop";
inline constexpr const char* Label7 = "Dĺžka";
inline constexpr const char* Label8 = "Odohrané";
inline constexpr const char* Label9 = "Choď na";
inline constexpr const char* NoTime = "0:00";
inline constexpr const char* Label1Hint = "Celková dĺžka záznamu.";
inline constexpr const char* Label2Hint = "Čas záznamu ktorý sa práve prehráva.";
inline constexpr const char* Label3Hint = "Čas v zázname na ktorý sa skočí ponukou Choď na... .";

// Transport panel.
inline constexpr const char* TrackBar1Hint = "Posuvník na presun v zázname.";
inline constexpr Captioned Button2{"Choď na ...",
                                   "Sputenie záznamu od času nadstaveného na posuvníku a v položke Choď na."};
inline constexpr Captioned Button3{"Play", "Prehranie súboru."};
inline constexpr Captioned Button4{"Pause", "Pozastavenie prehrávania."};
inline constexpr Captioned Button5{"Stop", "Zastavenie prehrávania."};
inline constexpr const char* StaticText1 = "Prepojiť:";
inline constexpr Captioned CheckBox1{"Choď na + Play",
                                     "Stlačením tlačidla Choď na ... sa zároveň aktivuje funkcia PLAY."};
inline constexpr Captioned CheckBox2{
    "Vyber zo zoznamu + Play", "Stlačením tlačidla Vyber zo zoznamu > sa zároveň aktivuje funkcia PLAY."};

// Command panel.
inline constexpr Captioned Button7{"Koniec", "Uzatvorenie okna."};
inline constexpr Captioned Button6{
    "Pracovný adresár ...", "Nadstavenie zvoleného adresára ako aktívneho adresára do hlavného programu."};
inline constexpr Captioned Button1{"Vyber zo zoznamu >", "Prehratie záznamu vybratého v zozname."};

// File panel and its menu.
inline constexpr const char* DriveComboBox1Hint = "Disková jednotka.";
inline constexpr const char* DirectoryListBox1Hint = "Adresár.";
inline constexpr const char* Schovaj1 = "Schovaj súbory";
inline constexpr const char* Zobrazsbory1 = "Zobraz súbory";

// The media device's messages of ours; the decoder's or the sound output's text follows after a
// colon.
inline constexpr const char* CannotOpenSoundFile = "Zvukový súbor sa nedá otvoriť";
inline constexpr const char* CannotOpenSoundDevice = "Zvukové zariadenie sa nedá otvoriť";
inline constexpr const char* NoSoundFileDecoder = "chýba dekodér zvukových súborov";
inline constexpr const char* NoSoundOutput = "žiadny zvukový výstup";

} // namespace kd2::player_texts
