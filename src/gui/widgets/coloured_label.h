// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "gui/widgets/choice_widgets.h"
#include "player/player_controls.h"

#include <QColor>

namespace kd2::gui {

// The screen colour of a model colour; the desktop's own colours come from the application's palette,
// not from the panel the widget sits on.
QColor colourOf(Colour colour);

// A label whose handlers change its font colour and whether it shows. A lamp (a state label, lit in
// any colour but maroon) tells assistive technology whether it is lit, which its colour alone cannot.
class ColouredLabelWidget : public LabelWidget {
  public:
    enum class Kind { Text, Lamp };
    ColouredLabelWidget(ColouredLabel& model, const char* name, const Dispatch& dispatch, QWidget* parent,
                        Kind kind = Kind::Text);

  private:
    void showColour(Kind kind);
    ColouredLabel& model_;
};

} // namespace kd2::gui
