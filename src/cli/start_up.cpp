// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "cli/start_up.h"

#include "file_system/entries.h"
#include "file_system/paths.h"
#include "file_system/whole_file.h"
#include "messages/errors.h"
#include "messages/texts.h"

namespace kd2 {
namespace {

// Finds the first reason a verb cannot start, or nothing when it can. startUpRefusal() asks about
// the support files, then the directory, then the template's length, and stops at the first
// refusal. Missing support files are gathered into one message, a line for each.
std::optional<std::string> missingSupportFiles(const SupportFiles& support) {
    if (auto notAFolder = support.notAFolder()) return notAFolder;
    std::string missing;
    for (const auto& path : {support.templatePath(), support.settingsPath()}) {
        if (regularFileExists(path)) continue;
        if (!missing.empty()) missing += "\n";
        missing += missingSupportFileText(nameOf(path)) + " (" + path + ")";
    }
    if (missing.empty()) return std::nullopt;
    return missing + "\n" + tr("Create the missing support files with: kodrava2 install-support-files");
}

} // namespace

std::optional<std::string> directoryRefusal(const std::string& directory) {
    // Zero means readable; any other value is the error number the message explains.
    if (int error = directoryReadError(directory))
        return describeSystemError(english("Cannot read the directory"), directory, error);
    return std::nullopt;
}

std::optional<std::string> startUpRefusal(const SupportFiles& support, const std::string& directory) {
    if (auto missing = missingSupportFiles(support)) return missing;
    // An undo gives no directory, so an empty one skips this check.
    if (!directory.empty())
        if (auto refusal = directoryRefusal(directory)) return refusal;
    // Asked last, when the template is known to exist.
    if (support.templateTooLong()) return tooLongTemplateText();
    return std::nullopt;
}

} // namespace kd2
