// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "settings/settings_file.h"

#include <iterator>
#include <stdexcept>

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

// Every field of Settings has exactly one line: as many lines as fields, no field twice. A field
// added without its line does not compile.
constexpr bool eachFieldOnce() {
    for (std::size_t i = 0; i < std::size(Lines); ++i)
        for (std::size_t j = i + 1; j < std::size(Lines); ++j)
            if (Lines[i].setting == Lines[j].setting || Lines[i].line == Lines[j].line) return false;
    return true;
}
static_assert(std::size(Lines) * sizeof(bool) == sizeof(Settings), "a field of Settings has no line");
static_assert(eachFieldOnce(), "a field or a line of the settings file stands twice");

const SettingLine& lineOf(Setting setting) {
    for (const auto& l : Lines)
        if (l.setting == setting) return l;
    // Unreachable while the assertions above hold.
    throw std::logic_error("a setting without a line");
}

bool settingOn(const LineList& file, const SettingLine& l, SettingReading reading) {
    std::string_view text = file.view(l.line);
    if (reading == SettingReading::AtStartUp && l.onUnlessFalse) return text != "False";
    return text == "True";
}

} // namespace

Settings readSettings(const LineList& file, SettingReading reading) {
    Settings s;
    for (const auto& l : Lines)
        s.*l.setting = settingOn(file, l, reading);
    return s;
}

bool writeSetting(LineList& file, Setting setting, bool on) {
    const int line = lineOf(setting).line;
    if (static_cast<std::size_t>(line) >= file.size()) return false;
    file.put(line, on ? "True" : "False");
    return true;
}

} // namespace kd2
