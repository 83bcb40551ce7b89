// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "controls/prop.h"
#include "gui/widgets/binding.h"

#include <functional>

#include <QDialog>

namespace kd2::gui {

// A modal window that keeps its model's Visible in step with the screen: showing it opens the model,
// any way of closing it (a button, the close box, Escape) closes the model, and the model closing
// closes the window.
class ModelDialog : public QDialog {
    Q_OBJECT
  public:
    // The model's own handlers of the window coming up and of the user closing it, run through the
    // dispatcher; a model without them only has its Visible follow.
    struct Handlers {
        Dispatch dispatch;
        std::function<void()> show, close;
    };
    ModelDialog(Prop<bool>& visible, QWidget* parent, Qt::WindowFlags flags, Handlers handlers = {});

    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void opened();
    void closing();

    Prop<bool>& visible_;
    Handlers handlers_;
    bool closing_ = false;
};

} // namespace kd2::gui
