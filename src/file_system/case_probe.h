// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "file_system/directory.h"
#include "file_system/volume_rules.h"

#include <string>
#include <string_view>
#include <utility>

namespace kd2 {

// What a plan asks of the volume holding a directory: how it compares names, what kind of file
// system it is, and where to ask it about a name.
struct VolumeRules {
    VolumeRules(LetterCase letterCase = LetterCase::Significant, FileSystemKind kind = FileSystemKind::Other,
                std::string directory = {})
        : letterCase(letterCase), kind(kind), directory(std::move(directory)) {}

    LetterCase letterCase;
    FileSystemKind kind;
    // Looked up in where the tool's folding and the volume's may read a name apart; with none, the
    // tool's folding decides.
    std::string directory;
};

// Asks the volume holding `directory` whether it ignores letter case. `entries` is a reading of that
// directory just made. The first entry with an ASCII letter is looked up with the case of its ASCII
// letters turned round, with one fstatat: every volume that ignores case folds ASCII letters alike,
// where its folding of other letters differs (exFAT's upcase table keeps the dotless ı apart from I,
// ext4's casefold takes it for I). Found, the volume ignores case (FUSE numbers each spelling of a
// name as an inode of its own, so the inode numbers cannot confirm it; a file of that spelling made in
// between can only make the plan refuse more); both spellings listed, or not found, it tells them
// apart. No entry with an ASCII letter: the folder's casefold attribute, or a kind of file system
// that ignores case, say it does, and the first entry with another letter, found under its case
// turned, says so too. Then every clash with an existing name is a clash of letters other than
// ASCII, each asked of the volume by volumeFinds. Nothing is ever created.
VolumeRules probeVolume(const std::string& directory, const DirectorySnapshot& entries);

// An entry of `entries` (the directory of `rules`, as read) under `name`, as the volume finds it:
// byte for byte where letter case counts; where it is ignored, also an entry that differs only in
// the case of ASCII letters, and one that the tool's folding takes for `name` and the volume, asked
// with one fstatat, finds. The tool's folding takes more letters for one than any card does (ǆ and
// ǅ, ı and I, ſ and S, µ and μ) and, on the cards tried, none fewer: the volume's answer decides exactly
// those clashes.
bool volumeFinds(const DirectorySnapshot& entries, std::string_view name, const VolumeRules& rules);

} // namespace kd2
