// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "settings/support_files.h"

#include "file_system/directory.h"
#include "file_system/whole_file.h"
#include "messages/errors.h"
#include "settings/support_texts.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kd2 {
namespace {

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

void makeDirectories(const std::string& path) {
    for (std::size_t i = 1; i <= path.size(); ++i) {
        if (i != path.size() && path[i] != '/') continue;
        std::string prefix = path.substr(0, i);
        if (::mkdir(prefix.c_str(), 0755) != 0 && errno != EEXIST)
            throw PlatformError(describeSystemError(english("Cannot create the folder"), prefix, errno));
    }
}

// O_EXCL: a file that appeared meanwhile is left as it is.
void createIfMissing(const std::string& path, const std::string& text) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (errno == EEXIST) return;
        throw PlatformError(describeSystemError(english("Cannot create"), path, errno));
    }
    ::close(fd);
    writeWholeFile(path, text);
}

} // namespace

SupportFiles SupportFiles::fromEnvironment() {
    // Made absolute now, against the directory the tool was started in: every reading of the file
    // list makes the directory it reads the current one.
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
    struct stat st {};
    return ::stat(templatePath().c_str(), &st) == 0 &&
           static_cast<std::size_t>(st.st_size) > MaxTemplateBytes;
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

void installSupportFiles(const SupportFiles& files) {
    makeDirectories(files.directory);
    createIfMissing(files.templatePath(), installedTemplateText());
    createIfMissing(files.settingsPath(), installedSettingsText());
}

} // namespace kd2
