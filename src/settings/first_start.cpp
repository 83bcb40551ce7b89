// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "settings/first_start.h"

#include "file_system/whole_file.h"
#include "messages/errors.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>

namespace kd2 {
namespace {

bool holdsBoth(const SupportFiles& folder) {
    return regularFileExists(folder.templatePath()) && regularFileExists(folder.settingsPath());
}

void copyInto(const std::string& from, const std::string& to) {
    writeWholeFile(to, readWholeFile(from, MaxTemplateBytes));
}

} // namespace

std::string supportTemplatesBeside(const std::string& executableFolder) {
    std::string parent = executableFolder.substr(0, executableFolder.rfind('/'));
    for (const std::string& place : {executableFolder + "/share/kodrava2", parent + "/share/kodrava2"})
        if (holdsBoth(SupportFiles{place})) return place;
    return {};
}

bool createSupportFolderFromTemplates(const SupportFiles& files, const std::string& templates) {
    struct stat st {};
    if (templates.empty() || ::lstat(files.directory.c_str(), &st) == 0 || errno != ENOENT) return false;
    std::string parent = files.directory.substr(0, files.directory.rfind('/'));
    std::error_code error;
    std::filesystem::create_directories(parent.empty() ? "/" : parent, error);
    if (error)
        throw PlatformError(describeSystemError(english("Cannot create the folder"), parent, error.value()));
    // Filled under another name and then renamed into place, so that no start ever sees the folder
    // with one file only, and a start that made it meanwhile keeps its own.
    std::string staging = parent + "/.kodrava2-first-start-XXXXXX";
    if (!::mkdtemp(staging.data()))
        throw PlatformError(describeSystemError(english("Cannot create a folder in"), parent, errno));
    SupportFiles made{staging};
    try {
        copyInto(SupportFiles{templates}.templatePath(), made.templatePath());
        copyInto(SupportFiles{templates}.settingsPath(), made.settingsPath());
        if (::chmod(staging.c_str(), 0755) != 0)
            throw PlatformError(describeSystemError(english("Cannot create the folder"), staging, errno));
        if (::rename(staging.c_str(), files.directory.c_str()) == 0) return true;
        if (errno != EEXIST && errno != ENOTEMPTY)
            throw PlatformError(
                describeSystemError(english("Cannot create the folder"), files.directory, errno));
    } catch (...) {
        std::filesystem::remove_all(staging, error);
        throw;
    }
    std::filesystem::remove_all(staging, error);
    return false;
}

} // namespace kd2
