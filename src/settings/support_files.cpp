// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "settings/support_files.h"

#include "file_system/directory.h"
#include "file_system/whole_file.h"
#include "messages/errors.h"
#include "settings/support_texts.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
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

// An entry stands there, a link to nothing included.
bool anyEntry(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

std::string withoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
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

std::optional<std::string> SupportFiles::notAFolder() const {
    // The first place on the way that is no folder: beyond it, nothing can be made.
    for (std::size_t i = 1; i <= directory.size(); ++i) {
        if (i != directory.size() && directory[i] != '/') continue;
        std::string prefix = directory.substr(0, i);
        struct stat st {};
        // Nothing there yet (or nothing to be seen): it can be made. Looked at without following a
        // link first, so that a folder made meanwhile by another start is never taken for one.
        if (::lstat(prefix.c_str(), &st) != 0) return std::nullopt;
        // A link counts as what it leads to: a folder, or nothing of use.
        if (S_ISLNK(st.st_mode) && ::stat(prefix.c_str(), &st) != 0) st.st_mode = 0;
        if (S_ISDIR(st.st_mode)) continue;
        return tr("The support files cannot be kept in {0}: {1} is not a folder. Move {1} aside or remove "
                  "it, then make the support files with: kodrava2 install-support-files",
                  directory, prefix);
    }
    return std::nullopt;
}

bool createSupportFolder(const SupportFiles& files, std::string_view templateText,
                         std::string_view settingsText) {
    const std::string folder = withoutTrailingSlashes(files.directory);
    if (anyEntry(folder)) return false;
    auto slash = folder.rfind('/');
    std::string parent = slash == 0 ? "/" : folder.substr(0, slash);
    makeDirectories(parent);
    // Filled under another name and then renamed into place, so that no start ever sees the folder
    // with one file only, or a file half written, and a start that made it meanwhile keeps its own.
    std::string staging = parent + "/." + folder.substr(slash + 1) + "-new-XXXXXX";
    if (!::mkdtemp(staging.data()))
        throw PlatformError(describeSystemError(english("Cannot create a folder in"), parent, errno));
    SupportFiles made{staging};
    std::error_code ignored;
    try {
        writeWholeFile(made.templatePath(), templateText);
        writeWholeFile(made.settingsPath(), settingsText);
        if (::chmod(staging.c_str(), 0755) != 0)
            throw PlatformError(describeSystemError(english("Cannot create the folder"), staging, errno));
        if (::rename(staging.c_str(), folder.c_str()) == 0) return true;
        if (errno != EEXIST && errno != ENOTEMPTY && errno != ENOTDIR)
            throw PlatformError(describeSystemError(english("Cannot create the folder"), folder, errno));
    } catch (...) {
        std::filesystem::remove_all(staging, ignored);
        throw;
    }
    std::filesystem::remove_all(staging, ignored);
    return false;
}

void installSupportFiles(const SupportFiles& files) {
    if (auto refusal = files.notAFolder()) throw PlatformError(*refusal);
    if (createSupportFolder(files, installedTemplateText(), installedSettingsText())) return;
    // The folder was there, or another start made it meanwhile: only what it lacks is added, each
    // file whole at once.
    createWholeFile(files.templatePath(), installedTemplateText());
    createWholeFile(files.settingsPath(), installedSettingsText());
}

} // namespace kd2
