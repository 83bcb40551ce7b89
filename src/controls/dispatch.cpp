// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "controls/dispatch.h"

#include <exception>

namespace kd2 {

void runHandler(const std::function<void()>& handler, Dialogs& dialogs, Prop<CursorShape>& cursor) {
    try {
        handler();
    } catch (const std::exception& e) {
        cursor = CursorShape::Arrow;
        dialogs.message(e.what());
    }
}

} // namespace kd2
