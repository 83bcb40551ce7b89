// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "gui/widgets/model_dialog.h"

#include "gui/widgets/binding.h"

namespace kd2::gui {

ModelDialog::ModelDialog(Prop<bool>& visible, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), visible_(visible) {
    setModal(true);
    follow(visible_, this, [](ModelDialog* self) {
        if (!self->closing_ && !self->visible_() && self->isVisible()) self->accept();
    });
}

void ModelDialog::showEvent(QShowEvent* event) {
    opened();
    QDialog::showEvent(event);
}

void ModelDialog::done(int result) {
    if (visible_()) {
        closing_ = true;
        closing();
        closing_ = false;
    }
    QDialog::done(result);
}

} // namespace kd2::gui
