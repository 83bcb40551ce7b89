// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "settings/stored_settings.h"

namespace kd2 {

StoredSettings::StoredSettings(std::string path, LineList lines)
    : path_(std::move(path)), lines_(std::move(lines)) {
    // Fills both readings from the initial lines, so on() and onAtStartUp() agree with them before
    // any load.
    read();
}

void StoredSettings::read() {
    atUse_ = readSettings(lines_, SettingReading::AtUse);
    atStartUp_ = readSettings(lines_, SettingReading::AtStartUp);
}

void StoredSettings::load() {
    lines_.load(path_);
    // Reached only when the load succeeded, so the readings never run ahead of the lines.
    read();
}

void StoredSettings::save() const {
    lines_.save(path_);
}

void StoredSettings::set(Setting setting, bool on) {
    // Written, the line reads the same either way.
    if (!writeSetting(lines_, setting, on)) return;
    atUse_.*setting = on;
    atStartUp_.*setting = on;
}

LineList StoredSettings::createdLines() {
    LineList lines(20, "");
    for (int i = 0; i < 10; ++i)
        lines.put(i, " ");
    return lines;
}

} // namespace kd2
