// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "controls/controls.h"
#include "main_window/main_window_texts.h"
#include "settings/stored_settings.h"

#include <functional>
#include <string>

namespace kd2 {

class TForm5;
class TForm6;

// The main window's "Nastavenie" menu: four pairs of exclusive items, each keeping one setting and
// saving the settings at once.
class SettingsMenu {
  public:
    // `settings`: the main window's; `switchHints`: turns the hints of every window on or off.
    SettingsMenu(StoredSettings& settings, std::function<void(bool)> switchHints);
    SettingsMenu(const SettingsMenu&) = delete;
    SettingsMenu& operator=(const SettingsMenu&) = delete;

    MenuItem Zapnut1{main_window_texts::SwitchedOn}; // "Popis k tlačidlám"
    MenuItem Vypnut1{main_window_texts::SwitchedOff, true};
    MenuItem Zapnut2{main_window_texts::SwitchedOn}; // "Ukladanie registra"
    MenuItem Vypnut2{main_window_texts::SwitchedOff, true};
    MenuItem Povolen1{main_window_texts::Allowed}; // "Tlač"
    MenuItem Zakzan1{main_window_texts::Forbidden, true};
    MenuItem Povolen2{main_window_texts::ExitAtOnce}; // "Ukončenie programu"
    MenuItem Zakzan2{main_window_texts::ExitAsks, true};

    // Each throws PlatformError when the settings file cannot be written, after its check marks and
    // its line have changed.
    void Zapnut1Click();
    void Vypnut1Click();
    void Zapnut2Click();
    void Vypnut2Click();
    void Povolen1Click();
    void Zakzan1Click();
    void Povolen2Click();
    void Zakzan2Click();

    // Applies freshly loaded settings to this menu, the viewer and the player, in the order that lets
    // each line's quirks show exactly as stored. Before the side windows are attached only the
    // menu's own settings are applied: theirs come last, so the menu's read the same lines either way.
    void applyAtStartUp(TForm5* viewer, TForm6* player);

  private:
    void choose(MenuItem& on, MenuItem& off, Setting setting, bool value);

    StoredSettings& settings_;
    std::function<void(bool)> switchHints_;
    Subscriptions handlers_;
};

} // namespace kd2
