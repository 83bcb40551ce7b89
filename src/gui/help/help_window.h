// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "controls/dialogs.h"
#include "controls/printer.h"
#include "help/help_form.h"

#include "gui/widgets/binding.h"
#include "gui/widgets/model_dialog.h"

namespace kd2::gui {

// The help window on the screen: it draws the help model and hands it the user's clicks. Built anew
// or kept, it shows the topic the model holds, so it reopens on the topic shown last.
class HelpWindow : public ModelDialog {
    Q_OBJECT
  public:
    HelpWindow(TForm4& form, Printer& printer, Dialogs& dialogs, const Dispatch& dispatch,
               QWidget* parent = nullptr);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void contents();
    void texts();
    void buttons();
    // The keyboard focus goes to the shown topic's text: the topic's own label is disabled, and the
    // focus frame on another label would read as a second choice.
    void focusShownTopic();

    TForm4& model_;
    Printer& printer_;
    Dialogs& dialogs_;
    Dispatch dispatch_;
    Subscriptions handlers_;
};

} // namespace kd2::gui
