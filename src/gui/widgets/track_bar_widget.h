// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "gui/widgets/binding.h"
#include "player/player_controls.h"

#include <QSlider>

namespace kd2::gui {

// The horizontal track bar without tick marks: dragging or the keys set the model's position, which
// keeps it within the range; the program's changes of range and position are shown.
class TrackBarWidget : public QSlider {
  public:
    TrackBarWidget(TrackBar& model, const char* name, const Dispatch& dispatch, QWidget* parent);

  private:
    void showModel();
    TrackBar& model_;
};

} // namespace kd2::gui
