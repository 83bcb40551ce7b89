// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "cli/start_up.h"

#include "file_system/whole_file.h"
#include "messages/errors.h"
#include "messages/texts.h"
#include "settings/stored_settings.h"

#include <cerrno>
#include <dirent.h>

namespace kd2 {

std::optional<std::string> missingSupportFiles(const SupportFiles& support) {
    if (auto notAFolder = support.notAFolder()) return notAFolder;
    std::string missing;
    for (const auto& path : {support.templatePath(), support.settingsPath()}) {
        if (regularFileExists(path)) continue;
        if (!missing.empty()) missing += "\n";
        missing += missingSupportFileText(path.substr(path.rfind('/') + 1)) + " (" + path + ")";
    }
    if (missing.empty()) return std::nullopt;
    return missing + "\n" + tr("Create the missing support files with: kodrava2 install-support-files");
}

std::optional<std::string> unreadableDirectory(const std::string& directory) {
    DIR* d = ::opendir(directory.c_str());
    if (!d) return describeSystemError(english("Cannot read the directory"), directory, errno);
    ::closedir(d);
    return std::nullopt;
}

StartedUp startUp(const SupportFiles& support, const std::string& directory) {
    StartedUp s;
    if ((s.refusal = missingSupportFiles(support))) return s;
    if (!directory.empty() && (s.refusal = unreadableDirectory(directory))) return s;
    if (support.templateTooLong()) {
        s.refusal = tooLongTemplateText();
        return s;
    }
    s.settings = StoredSettings(support.settingsPath());
    try {
        s.settings.load();
        // Applied at start-up, the register offer's line is rewritten "True" where it reads as on
        // then; settings that could not be read are not applied, as in the window.
        if (s.settings.onAtStartUp(&Settings::saveRegisterOffer))
            s.settings.set(&Settings::saveRegisterOffer, true);
    } catch (const std::exception& e) {
        s.messages.push_back(e.what());
    }
    return s;
}

} // namespace kd2
