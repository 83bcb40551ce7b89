// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "controls/settings_file.h"

namespace kd2 {
namespace {

struct SettingLine {
    Setting setting;
    int line;
    // At start-up any text but "False" turns it on (else only "True").
    bool onUnlessFalse;
};

// Lines 0 to 5 hold nothing the tool reads.
constexpr SettingLine Lines[] = {
    {&Settings::buttonHints, 6, false},      {&Settings::saveRegisterOffer, 7, true},
    {&Settings::printingAllowed, 8, true},   {&Settings::askBeforeExit, 9, false},
    {&Settings::viewerCentring, 10, false},  {&Settings::viewerAutoZoom, 11, false},
    {&Settings::viewerSpeedLoad, 12, false}, {&Settings::playerGoToPlays, 13, true},
    {&Settings::playerPickPlays, 14, true},
};

const SettingLine& lineOf(Setting setting) {
    for (const auto& l : Lines)
        if (l.setting == setting) return l;
    return Lines[0]; // every field has its line above
}

} // namespace

bool settingOn(const LineList& file, Setting setting, SettingReading reading) {
    const SettingLine& l = lineOf(setting);
    std::string_view text = file.view(l.line);
    if (reading == SettingReading::AtStartUp && l.onUnlessFalse) return text != "False";
    return text == "True";
}

Settings readSettings(const LineList& file, SettingReading reading) {
    Settings s;
    for (const auto& l : Lines)
        s.*l.setting = settingOn(file, l.setting, reading);
    return s;
}

void writeSetting(LineList& file, Setting setting, bool on) {
    file.put(lineOf(setting).line, on ? "True" : "False");
}

} // namespace kd2
