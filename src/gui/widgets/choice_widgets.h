// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "gui/widgets/binding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace kd2::gui {

// The editable drop-down list. Its blank entries are separators, or entries to choose like any other
// where choosing a blank means something (an empty extension).
class ComboBoxWidget : public QComboBox {
  public:
    enum class Blanks { Separators, Entries };
    ComboBoxWidget(ComboBox& model, const char* name, const Dispatch& dispatch, QWidget* parent,
                   Blanks blanks = Blanks::Separators);
};

// A check box: a click toggles the model, whose handler runs; the program's changes are shown
// without a second run.
class CheckBoxWidget : public QCheckBox {
  public:
    CheckBoxWidget(CheckBox& model, const char* name, const Dispatch& dispatch, QWidget* parent);
};

// A push button, with a caption or (a picture button) with an icon holding a normal and a disabled image.
class ButtonWidget : public QPushButton {
  public:
    ButtonWidget(Button& model, const char* name, const Dispatch& dispatch, QWidget* parent);
};

// A label showing the model's caption; a click reaches the model.
class LabelWidget : public QLabel {
    Q_OBJECT

  public:
    LabelWidget(Label& model, const char* name, const Dispatch& dispatch, QWidget* parent);
    // What a click does; also the press action offered to assistive technology.
    void click();
    bool clickable() const { return model_.OnClick.wired(); }
    // Shows the text in `font`, or in a smaller size of it where the text would not fit the width, so
    // a long caption (a file count of many digits) is never cut off.
    void setFittedFont(const QFont& font);

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void fitFont();

    Label& model_;
    Dispatch dispatch_;
    int preferredPixelSize_ = 0;
};

} // namespace kd2::gui
