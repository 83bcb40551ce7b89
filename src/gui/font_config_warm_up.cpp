// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "gui/font_config_warm_up.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace kd2::gui {

FontConfigWarmUp::FontConfigWarmUp() {
    try {
        reading_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: Qt reads the configuration itself when it first needs it.
    }
}

FontConfigWarmUp::~FontConfigWarmUp() {
    finish();
}

void FontConfigWarmUp::finish() {
    if (reading_.joinable()) reading_.join();
}

} // namespace kd2::gui
