// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "gui/widgets/binding.h"

#include <QAction>
#include <QKeySequence>

namespace kd2::gui {

// A menu item's action: choosing it reaches the model; the check mark and the enabled state are the
// model's, shown again after every choice (the model may leave a mark as it was).
QAction* menuAction(MenuItem& model, const char* name, bool checkable, const Dispatch& dispatch,
                    QObject* parent, const QKeySequence& shortcut = {});

} // namespace kd2::gui
