// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "settings/first_start.h"

#include "file_system/entries.h"
#include "file_system/whole_file.h"
#include "messages/errors.h"

namespace kd2 {
namespace {

// A folder with just one of the two files counts as having none, so templates from different
// places are never mixed.
bool holdsBoth(const SupportFiles& folder) {
    return regularFileExists(folder.templatePath()) && regularFileExists(folder.settingsPath());
}

} // namespace

SupportTemplates supportTemplatesBeside(const std::string& executableFolder) {
    // Cuts the last path component: /opt/kd/bin gives /opt/kd. Without a slash rfind returns npos,
    // and the parent is then the folder itself.
    std::string parent = executableFolder.substr(0, executableFolder.rfind('/'));
    const std::string places[] = {executableFolder + "/share/kodrava2", parent + "/share/kodrava2"};
    // The place beside the executable is tried first and wins when both are complete.
    for (const std::string& place : places)
        if (holdsBoth(SupportFiles{place})) return {place, {}};
    SupportFiles looked{isDirectory(places[0]) ? places[0] : places[1]};
    SupportTemplates none;
    for (const std::string& path : {looked.templatePath(), looked.settingsPath()})
        if (!regularFileExists(path)) none.missing.push_back(path);
    // `folder` stays empty here, which createSupportFolderFromTemplates takes as nothing to copy
    // from.
    return none;
}

std::string missingTemplatesText(const SupportFiles& files, const SupportTemplates& templates) {
    std::string missing;
    for (const std::string& path : templates.missing)
        missing += (missing.empty() ? "" : ", ") + path;
    return tr("first start: the support folder {0} cannot be made without its templates; missing: {1}. "
              "Install the tool again, or make the support files with: kodrava2 install-support-files",
              files.directory, missing);
}

bool isFirstStart(const SupportFiles& files) {
    // A place that cannot hold the folder is no first start: the start refuses it, saying why.
    return noEntryAt(files.directory) && !files.notAFolder();
}

bool createSupportFolderFromTemplates(const SupportFiles& files, const std::string& templates) {
    // With an empty folder name the template paths below would start at the root, as /kd2.for.
    if (templates.empty() || !isFirstStart(files)) return false;
    SupportFiles from{templates};
    // Both templates are read as arguments, before createSupportFolder runs, so a failed read
    // throws with nothing made yet. False can still come back if the folder appears after the test
    // above.
    return createSupportFolder(files, readWholeFile(from.templatePath(), MaxTemplateBytes),
                               readWholeFile(from.settingsPath(), MaxTemplateBytes));
}

} // namespace kd2
