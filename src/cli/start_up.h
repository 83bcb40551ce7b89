// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "settings/stored_settings.h"
#include "settings/support_files.h"

#include <optional>
#include <string>
#include <vector>

namespace kd2 {

// The start-up step of a start that shows no window: its refusal, or the settings as it leaves
// them (read, never written) with the message a failure to read them shows.
struct StartedUp {
    std::optional<std::string> refusal;
    StoredSettings settings;
    std::vector<std::string> messages;
};

// The reason to refuse to start when a support file is missing, or the support folder is no
// folder, with how to make them.
std::optional<std::string> missingSupportFiles(const SupportFiles& support);
// The reason to refuse a directory that cannot be listed.
std::optional<std::string> unreadableDirectory(const std::string& directory);

// `directory`: the one to plan; none for an undo, which lists no directory.
StartedUp startUp(const SupportFiles& support, const std::string& directory);

} // namespace kd2
