// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The help and about windows' tables of texts, spelt out as their users read them: a slip in a table
// shows here even where the other tests take their texts from it.
#include "help/window_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace kd2::test {
namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;

TEST(HelpWindowTexts, AreTheWindowsOwnWords) {
    namespace t = help_window_texts;
    const Texts texts = {
        {t::Caption, "Nápoveda"},
        {t::Panel1Hint, "Položka ktorá je vybraná je zobrazená v okne a jej odkaz je zneprístupnení."},
        {t::Label1, "Obsah:"},
        {t::Button1.caption, "OK"},
        {t::Button1.hint, "Zatvorenie okna nápoveda"},
        {t::Button2.caption, "Tisk"},
        {t::Button2.hint, "Tisk vybraneho okna"},
        {t::NotAllowed, "Funkcia nieje sprístupnená v nadstaveniach!"},
    };
    for (const auto& [table, words] : texts)
        EXPECT_EQ(table, words);
}

TEST(AboutWindowTexts, AreTheWindowsOwnWords) {
    namespace t = about_window_texts;
    const Texts texts = {
        {t::Caption, "Autor"},
        {t::StaticText2, "Aktualizované: Február 2001"},
        {t::StaticText4, "Vytvorené v C++ a Qt 6"},
        {t::GroupBox1, "Kontakt:"},
        {t::StaticText5, "Dravenik"},
        {t::StaticText6, "Vodná 7, 949 01 Nitra"},
        {t::StaticText7, "037/000 00 00, dravenik@example.com"},
        {t::Button1, "OK"},
    };
    for (const auto& [table, words] : texts)
        EXPECT_EQ(table, words);
}

} // namespace
} // namespace kd2::test
