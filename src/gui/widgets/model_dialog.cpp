#include "gui/widgets/model_dialog.h"

#include <QPointer>

namespace kd2::gui {

ModelDialog::ModelDialog(Prop<bool>& visible, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), visible_(visible) {
    setModal(true);
    QPointer<ModelDialog> self(this);
    visible_.onChange([self] {
        if (self && !self->closing_ && !self->visible_() && self->isVisible()) self->accept();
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
