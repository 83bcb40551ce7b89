// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The WAV player's table of texts, spelt out as its users read them: a slip in the table shows here
// even where the other tests take their texts from it.
#include "player/player_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace kd2::test {
namespace {

namespace t = player_texts;

// Compares the player's text constants one by one with literal copies of the Slovak wording, so a
// change to a text in the table has to be repeated here before the test passes. The pairs are
// listed by hand: a text added to the table is not checked until a pair for it is added too.
TEST(PlayerTexts, AreTheWindowsOwnWords) {
    // Both sides are held as std::string, so the comparison goes by content, byte for byte with
    // accents and trailing dots, and not by the address of a literal. The table's constant stands
    // first and the expected wording second.
    const std::vector<std::pair<std::string, std::string>> texts = {
        {t::Caption, "Prehrávač Kodrava Wav"},
        {t::Label10.caption, "File: NONE ..."},
        {t::Label10.hint, "Názov a cesta prehrávaného súboru."},
        {t::Label4, "Play"},
        {t::Label5, "Pause"},
        {t::Label6, "Stop"},
        {t::Label7, "Dĺžka"},
        {t::Label8, "Odohrané"},
        {t::Label9, "Choď na"},
        {t::NoTime, "0:00"},
        {t::Label1Hint, "Celková dĺžka záznamu."},
        {t::Label2Hint, "Čas záznamu ktorý sa práve prehráva."},
        {t::Label3Hint, "Čas v zázname na ktorý sa skočí ponukou Choď na... ."},
        {t::TrackBar1Hint, "Posuvník na presun v zázname."},
        {t::Button2.caption, "Choď na ..."},
        {t::Button2.hint, "Sputenie záznamu od času nadstaveného na posuvníku a v položke Choď na."},
        {t::Button3.caption, "Play"},
        {t::Button3.hint, "Prehranie súboru."},
        {t::Button4.caption, "Pause"},
        {t::Button4.hint, "Pozastavenie prehrávania."},
        {t::Button5.caption, "Stop"},
        {t::Button5.hint, "Zastavenie prehrávania."},
        {t::StaticText1, "Prepojiť:"},
        {t::CheckBox1.caption, "Choď na + Play"},
        {t::CheckBox1.hint, "Stlačením tlačidla Choď na ... sa zároveň aktivuje funkcia PLAY."},
        {t::CheckBox2.caption, "Vyber zo zoznamu + Play"},
        {t::CheckBox2.hint, "Stlačením tlačidla Vyber zo zoznamu > sa zároveň aktivuje funkcia PLAY."},
        {t::Button7.caption, "Koniec"},
        {t::Button7.hint, "Uzatvorenie okna."},
        {t::Button6.caption, "Pracovný adresár ..."},
        {t::Button6.hint, "Nadstavenie zvoleného adresára ako aktívneho adresára do hlavného programu."},
        {t::Button1.caption, "Vyber zo zoznamu >"},
        {t::Button1.hint, "Prehratie záznamu vybratého v zozname."},
        {t::DriveComboBox1Hint, "Disková jednotka."},
        {t::DirectoryListBox1Hint, "Adresár."},
        {t::Schovaj1, "Schovaj súbory"},
        {t::Zobrazsbory1, "Zobraz súbory"},
        {t::CannotOpenSoundFile, "Zvukový súbor sa nedá otvoriť"},
        {t::CannotOpenSoundDevice, "Zvukové zariadenie sa nedá otvoriť"},
        {t::NoSoundFileDecoder, "chýba dekodér zvukových súborov"},
        {t::NoSoundOutput, "žiadny zvukový výstup"},
    };
    // EXPECT_EQ does not leave the loop on a mismatch, so one run reports all the differing texts.
    // The message prints both values, which is enough to find the pair without a label.
    for (const auto& [table, words] : texts)
        EXPECT_EQ(table, words);
}

} // namespace
} // namespace kd2::test
