#pragma once

#include <string>

namespace kd2 {

// The folder of the two support files: $KODRAVA_HOME, else $XDG_CONFIG_HOME/kodrava2,
// else ~/.config/kodrava2.
struct SupportFiles {
    std::string directory;

    // Always an absolute folder. Throws PlatformError when none of the three variables is set.
    static SupportFiles fromEnvironment();
    std::string templatePath() const { return directory + "/kd2.for"; }
    std::string settingsPath() const { return directory + "/kd2.sys"; }
};

// The message that refuses to start without one of the two files ("kd2.for" or "kd2.sys").
std::string missingSupportFileText(const std::string& fileName);

// What a fresh installation holds: the line template of `templateLines` single-blank lines and the
// settings file whose lines 6 to 14 keep the controls' initial states.
inline constexpr std::size_t InstalledTemplateLines = 20003;
std::string installedTemplateText(std::size_t templateLines = InstalledTemplateLines);
std::string installedSettingsText();
// Creates the folder and each file that is missing; never touches a file that exists.
// Throws PlatformError when that fails.
void installSupportFiles(const SupportFiles& files);

} // namespace kd2
