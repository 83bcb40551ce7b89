// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "controls/controls.h"
#include "controls/dialogs.h"

#include <functional>

namespace kd2 {

// The application's general error handler, through which every window's events reach their
// handlers: an error that leaves a handler ends it there, puts the mouse cursor back to the arrow
// (a handler showing the hourglass did not get to that), and is shown in a message box.
void runHandler(const std::function<void()>& handler, Dialogs& dialogs, Prop<CursorShape>& cursor);

} // namespace kd2
