// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "controls/line_list.h"

namespace kd2 {

// The nine on/off settings of the tool. The settings file keeps each on a line of its own; this
// module alone knows which line and how its text reads. The file's other lines are the tool's to
// carry, never to read. The tool holds them as a StoredSettings (stored_settings.h).
struct Settings {
    bool buttonHints = false;       // "Popis k tlačidlám"
    bool saveRegisterOffer = false; // "Ukladanie registra": offer to save the register before a run
    bool printingAllowed = false;   // "Tlač"
    bool askBeforeExit = false;     // "Ukončenie programu": "Opítať sa" (on) or "Priamo" (off)
    bool viewerCentring = false;    // the viewer's "Centrovať"
    bool viewerAutoZoom = false;    // the viewer's "Auto Zoom"
    bool viewerSpeedLoad = false;   // the viewer's "Speed load"
    bool playerGoToPlays = false;   // the player's "Choď na + Play"
    bool playerPickPlays = false;   // the player's "Vyber zo zoznamu + Play"
};

// One of the settings, named by its field: `&Settings::printingAllowed`.
using Setting = bool Settings::*;

// At use only the exact text "True" is on. At start-up some lines are on for any text but "False"
// (the register offer, printing, both player options), the others only for "True".
enum class SettingReading { AtUse, AtStartUp };

// `file`: the settings file's lines, as loaded; a line it lacks reads as empty text.
Settings readSettings(const LineList& file, SettingReading reading);

// Writes the setting's line, "True" or "False"; a line the list lacks stays unwritten, and then
// the answer is false.
bool writeSetting(LineList& file, Setting setting, bool on);

} // namespace kd2
