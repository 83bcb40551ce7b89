// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <span>
#include <string>
#include <string_view>

namespace kd2 {

// A file a new folder is made with: its name in the folder and its content.
struct FolderFile {
    const char* name;
    std::string_view bytes;
};

// Makes `path` and the folders on the way where they are missing; the last with `mode`, the others
// open to read (0755). Throws PlatformError when one cannot be made.
void makeFolders(const std::string& path, unsigned mode = 0755);

// Makes `folder` holding `files` where no entry of its name exists, so that no reader ever sees it
// with a file missing or half written: the folders on the way are made as needed, then the folder is
// filled under a hidden staging name beside it (".NAME-new-XXXXXX") and renamed into place. False,
// with nothing left, when an entry of that name exists, or appeared meanwhile (another process's
// folder is then kept as it is). Throws PlatformError when it cannot be made; nothing is left half
// made.
bool createWholeFolder(const std::string& folder, std::span<const FolderFile> files);

// Removes what a createWholeFolder of `folder` left when its process was killed before it finished:
// the staging folders beside `folder`, with all in them. Only folders named exactly as it names them
// (".NAME-new-" and six letters or digits) and only while no process is making one there (each making
// holds a shared lock on the folder they stand in, which the system drops when its process dies): a
// link, a file or another name stays, and so does all while a making is under way, for a later start.
void removeStagingLeftovers(const std::string& folder);

} // namespace kd2
