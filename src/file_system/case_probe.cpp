// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "file_system/case_probe.h"

#include "file_system/letter_case.h"

#include <algorithm>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kd2 {
namespace {

bool hasCasefoldAttribute(const std::string& directory) {
    int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool folds = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_CASEFOLD_FL) != 0;
    ::close(fd);
    return folds;
}

bool exists(const std::string& directory, const std::string& name) {
    struct stat st {};
    return ::fstatat(AT_FDCWD, joinPath(directory, name).c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

bool hasAsciiLetter(std::string_view name) {
    return std::any_of(name.begin(), name.end(),
                       [](char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; });
}

// With no ASCII letter to ask with: only a found spelling tells, as the volume may keep the letter
// apart whichever way it folds others.
bool foundTurned(const std::string& directory, const DirectorySnapshot& entries) {
    for (std::size_t i = 0, n = entries.entryCount(); i < n; ++i) {
        std::string_view name = entries.entryName(i);
        std::string other = caseTurned(name);
        if (other == name) continue;
        return !entries.contains(other) && exists(directory, other);
    }
    return false;
}

} // namespace

VolumeRules probeVolume(const std::string& directory, const DirectorySnapshot& entries) {
    VolumeRules rules(LetterCase::Significant, fileSystemKind(directory), directory);
    for (std::size_t i = 0, n = entries.entryCount(); i < n; ++i) {
        std::string_view name = entries.entryName(i);
        if (!hasAsciiLetter(name)) continue;
        std::string other = asciiCaseTurned(name);
        if (!entries.contains(other) && exists(directory, other)) rules.letterCase = LetterCase::Ignored;
        return rules;
    }
    // No ASCII letter: no clash can come of ASCII letters' case, and every other clash is asked of the
    // volume, so a folding volume costs a question per clash, never a wrong answer.
    if (rules.kind != FileSystemKind::Other || hasCasefoldAttribute(directory) ||
        foundTurned(directory, entries))
        rules.letterCase = LetterCase::Ignored;
    return rules;
}

bool volumeFinds(const DirectorySnapshot& entries, std::string_view name, const VolumeRules& rules) {
    if (entries.contains(name)) return true;
    if (rules.letterCase == LetterCase::Significant || !entries.containsIgnoringCase(name)) return false;
    if (rules.directory.empty() || entries.containsIgnoringAsciiCase(name)) return true;
    return exists(rules.directory, std::string(name));
}

} // namespace kd2
