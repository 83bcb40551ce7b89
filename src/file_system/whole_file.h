// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace kd2 {

// Reads a whole regular file. Anything else (a FIFO, a device, a directory) is refused without
// waiting for it, and so is a file longer than `maxBytes`. Throws PlatformError when it cannot.
std::string readWholeFile(const std::string& path,
                          std::size_t maxBytes = std::numeric_limits<std::size_t>::max());
// Replaces the file's content by `bytes` so that a reader, a crash or a full disk leaves the old
// content or the new one, never a part: a temporary file in the same directory is written, flushed
// and renamed over the old one, which keeps its mode. A link is followed to the file it names. An
// existing entry that is not a regular file is refused. Throws PlatformError when it cannot.
void writeWholeFile(const std::string& path, std::string_view bytes);
// Creates the file with `bytes` where no entry of that name stands, so that no reader ever sees it
// part-written: it is written under a temporary name, flushed, and then given its own by a rename
// that never replaces an entry (a link where the file system lacks that rename). False,
// with nothing changed, when an entry of that name exists (or appeared meanwhile). Throws
// PlatformError when it cannot.
bool createWholeFile(const std::string& path, std::string_view bytes);
bool regularFileExists(const std::string& path);
// Removes the file at `path`; false, with errno set, when it cannot.
bool removeFile(const std::string& path);

} // namespace kd2
