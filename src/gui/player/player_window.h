// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "gui/widgets/binding.h"

#include "gui/widgets/model_dialog.h"

class QFrame;

namespace kd2 {
class Dialogs;
class TForm6;
} // namespace kd2

namespace kd2::gui {

// The WAV player window over its model. It builds the controls at their places and mirrors the
// model; it decides nothing. Closing it, by "Koniec", the close box or Escape, runs the model's close.
class PlayerWindow : public ModelDialog {
    Q_OBJECT
  public:
    PlayerWindow(TForm6& form, const Dispatch& dispatch, QWidget* parent = nullptr);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void buildDisplay();
    void buildTransport();
    void buildCommands();
    void buildFiles();
    void buildMenuAndTimers();
    void followShowing();

    TForm6& model_;
    Dispatch dispatch_;
};

} // namespace kd2::gui
