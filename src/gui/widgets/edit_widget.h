// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "controls/spin_edit.h"
#include "gui/widgets/binding.h"

#include <QLineEdit>
#include <QSpinBox>

namespace kd2::gui {

// A one-line edit: typing sets the model's text, which runs its change handler; the program's changes
// of the text are shown without running it again.
class EditWidget : public QLineEdit {
  public:
    EditWidget(Edit& model, const char* name, const Dispatch& dispatch, QWidget* parent);
};

// The spin edit: the text is the model's; the arrows and losing the focus go through the model, which
// keeps the value within its limits.
class SpinEditWidget : public QSpinBox {
  public:
    SpinEditWidget(SpinEdit& model, const char* name, const Dispatch& dispatch, QWidget* parent);

  protected:
    void stepBy(int steps) override;
    void focusOutEvent(QFocusEvent* event) override;
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
    QValidator::State validate(QString& text, int& pos) const override;

  private:
    void showModel();
    void tellModel(const QString& text);
    SpinEdit& model_;
    Dispatch dispatch_;
    bool typing_ = false;
};

} // namespace kd2::gui
