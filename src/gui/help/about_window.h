// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "help/about_form.h"

#include "gui/widgets/binding.h"
#include "gui/widgets/model_dialog.h"

namespace kd2::gui {

// The about window on the screen: the model's picture shrunk to its area, the fixed texts and "OK".
class AboutWindow : public ModelDialog {
    Q_OBJECT
  public:
    AboutWindow(TForm2& form, const Dispatch& dispatch, QWidget* parent = nullptr);

  private:
    void picture();
    void contact();
    void okButton();

    TForm2& model_;
    Dispatch dispatch_;
};

} // namespace kd2::gui
