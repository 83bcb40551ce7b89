// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

namespace kd2::gui {

// The entry point `entry` of the module `file` that lies beside the window module, loaded when first
// asked for. Throws PlatformError naming the file when it cannot be loaded.
void* moduleEntry(const char* file, const char* entry);

} // namespace kd2::gui
