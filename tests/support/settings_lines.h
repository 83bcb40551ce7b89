// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "settings/stored_settings.h"

#include <string>
#include <utility>

namespace kd2::test {

// The settings as they would load from a file holding `text` on `line` and the other lines as
// `settings` holds them: a setting's line in a text that no handler writes. Assigned to the owner,
// it reaches every window that holds the owner.
inline StoredSettings withLine(const StoredSettings& settings, long long line, const std::string& text) {
    LineList lines = settings.file();
    lines.put(line, text);
    return StoredSettings(settings.path(), std::move(lines));
}

} // namespace kd2::test
