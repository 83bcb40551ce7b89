// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "gui/widgets/binding.h"

#include <QFrame>
#include <QLabel>
#include <vector>

namespace kd2::gui {

// The status bar: one sunken label per panel, side by side at the given widths, each showing its
// panel's text. Assistive technology sees a status bar with the panels as its children.
class StatusBarWidget : public QFrame {
    Q_OBJECT
  public:
    struct PanelLook {
        int width;
        Qt::Alignment alignment;
    };
    StatusBarWidget(StatusBar& model, const std::vector<PanelLook>& looks, const char* name, QWidget* parent);
    QLabel* panel(std::size_t i) const { return panels_.at(i); }
    // The panel's bevel as the model keeps it: sunken while lowered, raised otherwise. A panel that
    // tells an option by its bevel alone says it to assistive technology in words.
    void followBevel(std::size_t i, Prop<bool>& lowered, bool tellsAnOption);

  private:
    std::vector<QLabel*> panels_;
};

} // namespace kd2::gui
