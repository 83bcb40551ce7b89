#pragma once

#include "controls/prop.h"

#include <QDialog>

namespace kd2 {

// A modal window that keeps its model's Visible in step with the screen: showing sets it, any way of
// closing (a button, the close box, Escape) clears it, and the model clearing it closes the window.
class ModelDialog : public QDialog {
    Q_OBJECT
  public:
    ModelDialog(Prop<bool>& visible, QWidget* parent, Qt::WindowFlags flags);

    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    Prop<bool>& visible_;
    bool closing_ = false;
};

} // namespace kd2
