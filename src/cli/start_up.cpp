// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "cli/start_up.h"

#include "cli/session.h"
#include "controls/settings_file.h"

namespace kd2 {

StartedUp startUp(const SupportFiles& support, const std::string& directory) {
    StartedUp s;
    if ((s.refusal = missingSupportFiles(support))) return s;
    if (!directory.empty() && (s.refusal = unreadableDirectory(directory))) return s;
    if (support.templateTooLong()) {
        s.refusal = tooLongTemplateText();
        return s;
    }
    try {
        s.settings.load(support.settingsPath());
    } catch (const std::exception& e) {
        s.messages.push_back(e.what());
    }
    // Applied at start-up, the register offer's line is rewritten "True" where it reads as on then.
    if (settingOn(s.settings, &Settings::saveRegisterOffer, SettingReading::AtStartUp))
        writeSetting(s.settings, &Settings::saveRegisterOffer, true);
    return s;
}

} // namespace kd2
