// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "gui/widgets/model_dialog.h"

#include "gui/widgets/binding.h"

namespace kd2::gui {

ModelDialog::ModelDialog(Prop<bool>& visible, QWidget* parent, Qt::WindowFlags flags, Handlers handlers)
    : QDialog(parent, flags), visible_(visible), handlers_(std::move(handlers)) {
    setModal(true);
    follow(visible_, this, [](ModelDialog* self) {
        if (!self->closing_ && !self->visible_() && self->isVisible()) self->accept();
    });
}

void ModelDialog::opened() {
    if (handlers_.show)
        handlers_.dispatch(handlers_.show);
    else
        visible_ = true;
}

// A model that writes its settings on closing does so in its handler.
void ModelDialog::closing() {
    if (handlers_.close)
        handlers_.dispatch(handlers_.close);
    else
        visible_ = false;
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
