// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

namespace kd2::gui {

// Registers with Qt the accessible interfaces of the widgets painted or extended here: the gauge (a
// progress bar with its value), a label that takes a click (a press action) and the status bar (its
// role, with the panels as children). Once, before the
// first window is shown.
void installAccessibility();

} // namespace kd2::gui
