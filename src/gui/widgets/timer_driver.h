// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "controls/timer.h"
#include "gui/widgets/binding.h"

#include <QTimer>

namespace kd2::gui {

// A QTimer that runs while the timer model is enabled and delivers its ticks to the model.
QTimer* driveTimer(Timer& model, const Dispatch& dispatch, QObject* parent);

} // namespace kd2::gui
