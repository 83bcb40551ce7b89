#pragma once

#include "gui/viewer/mirror.h"
#include "viewer/viewer_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace kd2::viewer_gui {

// A check box bound to its model: a click toggles the model, whose handler runs.
class CheckBoxMirror : public QCheckBox {
  public:
    CheckBoxMirror(CheckBox& model, const char* name, const Dispatch& dispatch, QWidget* parent);
};

class ButtonMirror : public QPushButton {
  public:
    ButtonMirror(Button& model, const char* name, const Dispatch& dispatch, QWidget* parent);
};

// The editable extension box: every edit of its text is a change of the model's text.
class ComboBoxMirror : public QComboBox {
  public:
    ComboBoxMirror(ComboBox& model, const char* name, const Dispatch& dispatch, QWidget* parent);
};

// The status bar: panels side by side, each sunken while its model says lowered and raised otherwise.
class StatusBarMirror : public QWidget {
  public:
    StatusBarMirror(BevelledStatusBar& model, QWidget* parent);
    QLabel* panel(int i) const { return panels_[i]; }

  private:
    static void showBevel(QLabel* panel, bool lowered, bool tellsAnOption);
    QLabel* panels_[5];
};

} // namespace kd2::viewer_gui
