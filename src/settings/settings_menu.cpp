#include "settings/settings_menu.h"

#include "player/player_form.h"
#include "viewer/viewer_form.h"

namespace kd2 {

SettingsMenu::SettingsMenu(LineList& settings, std::string settingsPath,
                           std::function<void(bool)> switchHints)
    : settings_(settings), settingsPath_(std::move(settingsPath)), switchHints_(std::move(switchHints)) {
    // The handlers capture this, so the menu must stay at its address as long as an item can be
    // clicked.
    Zapnut1.OnClick = [this] { Zapnut1Click(); };
    Vypnut1.OnClick = [this] { Vypnut1Click(); };
    Zapnut2.OnClick = [this] { Zapnut2Click(); };
    Vypnut2.OnClick = [this] { Vypnut2Click(); };
    Povolen1.OnClick = [this] { Povolen1Click(); };
    Zakzan1.OnClick = [this] { Zakzan1Click(); };
    Povolen2.OnClick = [this] { Povolen2Click(); };
    Zakzan2.OnClick = [this] { Zakzan2Click(); };
}

void SettingsMenu::choose(MenuItem& on, MenuItem& off, int line, const char* value) {
    on.Checked = true;
    off.Checked = false;
    settings_.put(line, value);
    // Saving comes after the put, so the file gets the new value.
    if (SavesFile) settings_.save(settingsPath_);
}

void SettingsMenu::Zapnut1Click() {
    choose(Zapnut1, Vypnut1, 6, "True");
    // An empty std::function throws when called, hence the test.
    if (switchHints_) switchHints_(true);
}

void SettingsMenu::Vypnut1Click() {
    choose(Vypnut1, Zapnut1, 6, "False");
    if (switchHints_) switchHints_(false);
}

void SettingsMenu::Zapnut2Click() {
    choose(Zapnut2, Vypnut2, 7, "True");
}
void SettingsMenu::Vypnut2Click() {
    choose(Vypnut2, Zapnut2, 7, "False");
}
void SettingsMenu::Povolen1Click() {
    choose(Povolen1, Zakzan1, 8, "True");
}
void SettingsMenu::Zakzan1Click() {
    choose(Zakzan1, Povolen1, 8, "False");
}
// On line 9 "True" means asking before exit, so "Priamo" (exit directly) stores "False".
void SettingsMenu::Povolen2Click() {
    choose(Povolen2, Zakzan2, 9, "False");
}
void SettingsMenu::Zakzan2Click() {
    choose(Zakzan2, Povolen2, 9, "True");
}

void SettingsMenu::applyAtStartUp(TForm5& viewer, TForm6& player) {
    // One of the two handlers runs in either case, so switchHints_ always learns the starting
    // state. Text other than "True", even an empty line, is rewritten as "False".
    if (settings_.get(6) == "True")
        Zapnut1Click();
    else
        Vypnut1Click();
    if (settings_.get(7) != "False") Zapnut2Click();
    if (settings_.get(8) != "False") Povolen1Click();
    if (settings_.get(9) != "True") Povolen2Click();
    // "Auto Zoom" first: unchecking it unchecks "Centrovať", which rewrites line 10 before it is read.
    if (settings_.get(11) != "True") viewer.CheckBox1.Checked = false;
    // The viewer's boxes are only unchecked here and the player's only checked, so otherwise a box
    // keeps its earlier state.
    if (settings_.get(10) != "True") viewer.CheckBox2.Checked = false;
    if (settings_.get(12) != "True") viewer.CheckBox3.Checked = false;
    if (settings_.get(13) != "False") player.CheckBox1.Checked = true;
    if (settings_.get(14) != "False") player.CheckBox2.Checked = true;
}

} // namespace kd2
