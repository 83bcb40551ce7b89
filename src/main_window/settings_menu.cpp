// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "main_window/settings_menu.h"

#include "player/player_form.h"
#include "viewer/viewer_form.h"

namespace kd2 {

// Each item's click is wired to the handler of the same name, and the subscriptions are kept in
// `handlers_`. The lambdas capture `this`, so they are tied to this one object, and a copy's items
// would call back into the original.
SettingsMenu::SettingsMenu(StoredSettings& settings, std::function<void(bool)> switchHints)
    : settings_(settings), switchHints_(std::move(switchHints)) {
    handlers_ += Zapnut1.OnClick.wire([this] { Zapnut1Click(); });
    handlers_ += Vypnut1.OnClick.wire([this] { Vypnut1Click(); });
    handlers_ += Zapnut2.OnClick.wire([this] { Zapnut2Click(); });
    handlers_ += Vypnut2.OnClick.wire([this] { Vypnut2Click(); });
    handlers_ += Povolen1.OnClick.wire([this] { Povolen1Click(); });
    handlers_ += Zakzan1.OnClick.wire([this] { Zakzan1Click(); });
    handlers_ += Povolen2.OnClick.wire([this] { Povolen2Click(); });
    handlers_ += Zakzan2.OnClick.wire([this] { Zakzan2Click(); });
}

// The marks and the value change before the save, so when `save` throws, both already show the new
// choice.
void SettingsMenu::choose(MenuItem& on, MenuItem& off, Setting setting, bool value) {
    on.Checked = true;
    off.Checked = false;
    settings_.set(setting, value);
    settings_.save();
}

void SettingsMenu::Zapnut1Click() {
    choose(Zapnut1, Vypnut1, &Settings::buttonHints, true);
    // Reached only once `choose` has saved: a save that throws leaves the hints as they were. An
    // empty `switchHints_` is skipped, as calling one would throw.
    if (switchHints_) switchHints_(true);
}

void SettingsMenu::Vypnut1Click() {
    choose(Vypnut1, Zapnut1, &Settings::buttonHints, false);
    if (switchHints_) switchHints_(false);
}

void SettingsMenu::Zapnut2Click() {
    choose(Zapnut2, Vypnut2, &Settings::saveRegisterOffer, true);
}
void SettingsMenu::Vypnut2Click() {
    choose(Vypnut2, Zapnut2, &Settings::saveRegisterOffer, false);
}
void SettingsMenu::Povolen1Click() {
    choose(Povolen1, Zakzan1, &Settings::printingAllowed, true);
}
void SettingsMenu::Zakzan1Click() {
    choose(Zakzan1, Povolen1, &Settings::printingAllowed, false);
}
// "Priamo" exits directly, "Opítať sa" asks.
void SettingsMenu::Povolen2Click() {
    choose(Povolen2, Zakzan2, &Settings::askBeforeExit, false);
}
void SettingsMenu::Zakzan2Click() {
    choose(Zakzan2, Povolen2, &Settings::askBeforeExit, true);
}

// Works through the click handlers, so each choice applied here is also stored and saved again,
// and a failed save ends the rest of the steps.
void SettingsMenu::applyAtStartUp(TForm5* viewer, TForm6* player) {
    // Each setting is read when its turn comes: an earlier step may have rewritten it.
    auto on = [this](Setting s) { return settings_.onAtStartUp(s); };
    // Both values act here, since either handler also passes the state on to `switchHints_`.
    if (on(&Settings::buttonHints))
        Zapnut1Click();
    else
        Vypnut1Click();
    // Only "on" acts: "off" leaves the pair's marks as they stand, so this counts on a menu still
    // in its initial state.
    if (on(&Settings::saveRegisterOffer)) Zapnut2Click();
    if (on(&Settings::printingAllowed)) Povolen1Click();
    // Negated because `Povolen2` stands for false: a stored true changes nothing here.
    if (!on(&Settings::askBeforeExit)) Povolen2Click();
    if (!viewer || !player) return;
    // "Auto Zoom" first: unchecking it unchecks "Centrovať", which rewrites its setting before it is read.
    if (!on(&Settings::viewerAutoZoom)) viewer->CheckBox1.Checked = false;
    if (!on(&Settings::viewerCentring)) viewer->CheckBox2.Checked = false;
    if (!on(&Settings::viewerSpeedLoad)) viewer->CheckBox3.Checked = false;
    // The viewer's boxes are only ever cleared above and the player's only ever checked here; the
    // opposite value leaves a box as it was.
    if (on(&Settings::playerGoToPlays)) player->CheckBox1.Checked = true;
    if (on(&Settings::playerPickPlays)) player->CheckBox2.Checked = true;
}

} // namespace kd2
