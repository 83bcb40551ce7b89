// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "settings/support_files.h"

#include <optional>
#include <string>

namespace kd2 {

// Why a verb cannot start, with how to mend it: a support file missing, the support folder no
// folder, the line template longer than any list holds, or (`directory`, when given) a directory
// that cannot be read. The command line reads no setting: those it has are the window's.
std::optional<std::string> startUpRefusal(const SupportFiles& support, const std::string& directory = {});
// Why the absolute `directory` cannot be worked in: it cannot be read (missing, no folder, no right).
std::optional<std::string> directoryRefusal(const std::string& directory);

} // namespace kd2
