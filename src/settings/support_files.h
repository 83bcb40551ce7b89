// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "controls/line_list.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kd2 {

// The folder of the two support files: $KODRAVA_HOME, else $XDG_CONFIG_HOME/kodrava2,
// else ~/.config/kodrava2.
struct SupportFiles {
    std::string directory;

    // Always an absolute folder. Throws PlatformError when none of the three variables is set.
    static SupportFiles fromEnvironment();
    static constexpr const char* TemplateName = "kd2.for";
    static constexpr const char* SettingsName = "kd2.sys";
    std::string templatePath() const { return directory + "/" + TemplateName; }
    std::string settingsPath() const { return directory + "/" + SettingsName; }
    // Loads the line template into `list`, replacing its content. Throws PlatformError when the file
    // cannot be read or is longer than MaxTemplateBytes.
    void loadTemplate(LineList& list) const;
    // Whether the template is longer than MaxTemplateBytes (false when it cannot be examined).
    bool templateTooLong() const;
    // Why the folder cannot hold the support files where the folder itself, or a folder on the way
    // to it, is something else (a file, a link to nothing), with how to make room: no support file
    // can be read or made there, and reinstalling would not help.
    std::optional<std::string> notAFolder() const;
};

// The message that refuses to start without one of the two files ("kd2.for" or "kd2.sys").
std::string missingSupportFileText(const std::string& fileName);

// The message that refuses to start with a template far longer than any list needs.
std::string tooLongTemplateText();

// What a fresh installation holds: the line template of `templateLines` single-blank lines and the
// settings file whose lines 6 to 14 keep the controls' initial states.
inline constexpr std::size_t InstalledTemplateLines = 20003;
// Every list the template is loaded into holds all its lines, so its length is what each of those
// lists costs. Five times the installed template is far more than any register needs (a register of
// n pairs needs 2n + 3 lines, and the export and the import extend the lists for larger ones).
inline constexpr std::size_t MaxTemplateBytes = 5 * 3 * InstalledTemplateLines;
std::string installedTemplateText(std::size_t templateLines = InstalledTemplateLines);
std::string installedSettingsText();
// Makes the support folder with the two files when no entry of its name exists: made whole under
// another name beside it and renamed into place, so that a start never sees it half made. False
// when it exists, or appeared meanwhile, and is then left as it is. Throws PlatformError when it
// cannot be made.
bool createSupportFolder(const SupportFiles& files, std::string_view templateText,
                         std::string_view settingsText);
// Creates the folder (as createSupportFolder does) or else each file that is missing, each whole
// at once; never touches a file that exists. What a making of the folder cut off left beside it goes
// first (removeStagingLeftovers). Throws PlatformError when that fails, or with
// notAFolder's text when there is no folder to put them in.
void installSupportFiles(const SupportFiles& files);

} // namespace kd2
