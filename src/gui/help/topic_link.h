// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "controls/controls.h"
#include "gui/widgets/binding.h"

#include <QPushButton>

namespace kd2::gui {

// A topic label of the table of contents. It is a flat push button drawn as plain text, so that
// keyboard focus, the press action and the disabled state of the shown topic reach assistive
// technology as Qt's own button gives them; its size is its text's, as a label's is.
class TopicLink : public QPushButton {
  public:
    // `contents` is the table of contents, whose hint the topic labels show as their own.
    TopicLink(Label& model, const char* name, Control& contents, const Dispatch& dispatch, QWidget* parent);
};

} // namespace kd2::gui
