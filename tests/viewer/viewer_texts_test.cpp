// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The image viewer's table of texts, spelt out as its users read them: a slip in the table shows
// here even where the other tests take their texts from it.
#include "viewer/viewer_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace kd2::test {
namespace {

namespace t = viewer_texts;

TEST(ViewerTexts, AreTheWindowsOwnWords) {
    const std::vector<std::pair<std::string, std::string>> texts = {
        {t::Caption, "Prezerač obrázkov Kodrava Image View"},
        {t::DriveComboBox1Hint, "Jednotka."},
        {t::DirectoryListBox1Hint, "Adresár."},
        {t::StaticText1, "Prípona:"},
        {t::ComboBox1.caption, "JPG"},
        {t::ComboBox1.hint, "Prípona súboru."},
        {t::GroupBox1, "Nadstavenie:"},
        {t::CheckBox2.caption, "Centrovať"},
        {t::CheckBox2.hint, "Vycestuje obraz do stredu okna."},
        {t::CheckBox1.caption, "Auto Zoom"},
        {t::CheckBox1.hint, "Obraz zväčší na celú velkosť okna."},
        {t::CheckBox3.caption, "Speed load"},
        {t::CheckBox3.hint, "Načítavanie po roadkoch."},
        {t::Button1.caption, "Koniec"},
        {t::Button1.hint, "Uzavretie okna."},
        {t::Button2.caption, "Pracovný adresár..."},
        {t::Button2.hint, "Nadstavenie zvoleného adresára ako aktívneho adresára do hlavného programu."},
        {t::PanelCentre, "CETR"},
        {t::PanelZoom, "ZOOM"},
        {t::PanelSpeed, "SPEED"},
        {t::directoryPanel("/a/b"), "Adresár: /a/b"},
        {t::CannotOpenPicture, "Obrázok sa nedá otvoriť"},
        {t::NoPictureDecoder, "Obrázok sa nedá načítať, chýba dekodér obrázkov: "},
        {t::pictureTooLarge(20000, 9000), "obrázok je príliš veľký: 20000 × 9000 bodov"},
    };
    for (const auto& [table, words] : texts)
        EXPECT_EQ(table, words);
}

} // namespace
} // namespace kd2::test
