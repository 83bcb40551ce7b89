// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "viewer/viewer_form.h"

#include "gui/widgets/binding.h"
#include "gui/widgets/model_dialog.h"

class QScrollArea;

namespace kd2::gui {

class StatusBarWidget;

// The image viewer on screen: every control at its place, bound to the TForm5 model, which decides
// everything. Opened modally with exec(); closing by "Koniec", the close box or Escape goes through
// the model, which writes the settings file.
class ViewerWindow : public ModelDialog {
  public:
    ViewerWindow(TForm5& model, const Dispatch& dispatch, QWidget* parent = nullptr);

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void build();
    void buildFilePanel();
    void buildPicturePanel();
    void buildOptions();
    void followScrolling();

    TForm5& model_;
    Dispatch dispatch_;
    QScrollArea* scrollBox_ = nullptr;
    StatusBarWidget* statusBar_ = nullptr;
    bool placed_ = false;
};

} // namespace kd2::gui
