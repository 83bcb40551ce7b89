// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "help/help_form.h"

#include <QPlainTextEdit>

namespace kd2::gui {

// One topic's read-only text, shown while its model is visible. Its caret can be moved with the
// keyboard, so a screen reader can read it line by line.
class HelpTextView : public QPlainTextEdit {
  public:
    HelpTextView(HelpView& model, const HelpTopic& topic, QWidget* parent);
};

} // namespace kd2::gui
