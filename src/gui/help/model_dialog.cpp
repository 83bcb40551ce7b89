/*
 * Ties a dialog's showing and closing to a model's Visible, in both directions.
 */
#include "gui/help/model_dialog.h"

#include <QPointer>

namespace kd2 {

ModelDialog::ModelDialog(Prop<bool>& visible, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), visible_(visible) {
    QPointer<ModelDialog> self(this);
    visible_.onChange([self] {
        if (self && !self->closing_ && !self->visible_() && self->isVisible()) self->accept();
    });
}

void ModelDialog::showEvent(QShowEvent* event) {
    visible_ = true;
    QDialog::showEvent(event);
}

void ModelDialog::done(int result) {
    // Without this, clearing visible_ would make the listener call accept(), and so done(), a
    // second time.
    closing_ = true;
    visible_ = false;
    closing_ = false;
    QDialog::done(result);
}

} // namespace kd2
