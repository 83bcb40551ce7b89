// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "settings/support_files.h"

#include "file_system/directory.h"
#include "file_system/entries.h"
#include "file_system/whole_file.h"
#include "file_system/whole_folder.h"
#include "messages/errors.h"
#include "settings/support_texts.h"

#include <cstdlib>

namespace kd2 {
namespace {

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

} // namespace

SupportFiles SupportFiles::fromEnvironment() {
    // Made absolute now, against the directory the tool was started in: the folder is named whole in
    // every message about it.
    if (!env("KODRAVA_HOME").empty()) return {absolutePath(env("KODRAVA_HOME"))};
    // A relative XDG_CONFIG_HOME is no setting at all by the XDG base directory rules.
    if (env("XDG_CONFIG_HOME").starts_with('/')) return {env("XDG_CONFIG_HOME") + "/kodrava2"};
    if (!env("HOME").empty()) return {absolutePath(env("HOME")) + "/.config/kodrava2"};
    // Without any of them the folder would be one below the root, shared by every user.
    throw PlatformError(
        tr("Cannot tell where the support files are: none of KODRAVA_HOME, XDG_CONFIG_HOME and HOME is set"));
}

void SupportFiles::loadTemplate(LineList& list) const {
    list.setText(readWholeFile(templatePath(), MaxTemplateBytes));
}

bool SupportFiles::templateTooLong() const {
    auto size = fileSize(templatePath());
    return size && *size > MaxTemplateBytes;
}

std::string tooLongTemplateText() {
    return support_texts::templateTooLong(MaxTemplateBytes);
}

std::string missingSupportFileText(const std::string& fileName) {
    return support_texts::missingSupportFile(fileName);
}

std::string installedTemplateText(std::size_t templateLines) {
    std::string text;
    text.reserve(templateLines * 3);
    for (std::size_t i = 0; i < templateLines; ++i)
        text += " \r\n";
    return text;
}

std::string installedSettingsText() {
    static const char* const lines[15] = {"Kodrava 2", "",      "",      "",      "",
                                          "",          "False", "False", "False", "True",
                                          "True",      "True",  "True",  "False", "False"};
    std::string text;
    for (const char* l : lines)
        text += std::string(l) + "\r\n";
    return text;
}

std::optional<std::string> SupportFiles::notAFolder() const {
    // The first place on the way that is no folder: beyond it, nothing can be made.
    auto prefix = firstNonFolderOnTheWay(directory);
    if (!prefix) return std::nullopt;
    return tr("The support files cannot be kept in {0}: {1} is not a folder. Move {1} aside or remove "
              "it, then make the support files with: kodrava2 install-support-files",
              directory, *prefix);
}

bool createSupportFolder(const SupportFiles& files, std::string_view templateText,
                         std::string_view settingsText) {
    const FolderFile made[] = {{SupportFiles::TemplateName, templateText},
                               {SupportFiles::SettingsName, settingsText}};
    return createWholeFolder(files.directory, made);
}

void installSupportFiles(const SupportFiles& files) {
    if (auto refusal = files.notAFolder()) throw PlatformError(*refusal);
    removeStagingLeftovers(files.directory);
    if (createSupportFolder(files, installedTemplateText(), installedSettingsText())) return;
    // The folder was there, or another start made it meanwhile: only what it lacks is added, each
    // file whole at once.
    createWholeFile(files.templatePath(), installedTemplateText());
    createWholeFile(files.settingsPath(), installedSettingsText());
}

} // namespace kd2
