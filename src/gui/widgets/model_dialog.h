// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "controls/prop.h"

#include <QDialog>

namespace kd2::gui {

// A modal window that keeps its model's Visible in step with the screen: showing it opens the model,
// any way of closing it (a button, the close box, Escape) closes the model, and the model closing
// closes the window.
class ModelDialog : public QDialog {
    Q_OBJECT
  public:
    ModelDialog(Prop<bool>& visible, QWidget* parent, Qt::WindowFlags flags);

    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;
    // What the model does when the window comes up and when the user closes it; by default only
    // Visible follows. A model that writes its settings on closing does so here.
    virtual void opened() { visible_ = true; }
    virtual void closing() { visible_ = false; }

  private:
    Prop<bool>& visible_;
    bool closing_ = false;
};

} // namespace kd2::gui
