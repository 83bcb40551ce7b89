#include "gui/widgets/edit_widget.h"

#include <QSignalBlocker>

#include <limits>

namespace kd2::gui {

EditWidget::EditWidget(Edit& model, const char* name, const Dispatch& dispatch, QWidget* parent)
    : QLineEdit(toQt(model.Text()), parent) {
    bindControl(*this, model, name, true);
    letExitKeyPass(*this);
    follow(model.Text, this, [&model](EditWidget* w) {
        if (w->text() == toQt(model.Text())) return;
        QSignalBlocker block(w);
        w->setText(toQt(model.Text()));
    });
    connect(this, &QLineEdit::textEdited, this,
            [&model, dispatch](const QString& text) { dispatch([&] { model.Text = fromQt(text); }); });
}

SpinEditWidget::SpinEditWidget(SpinEdit& model, const char* name, const Dispatch& dispatch, QWidget* parent)
    : QSpinBox(parent), model_(model), dispatch_(dispatch) {
    // The limits are the model's to apply, on focus loss: the field itself takes any number typed.
    setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    bindControl(*this, model, name, true);
    letExitKeyPass(*lineEdit());
    showModel();
    follow(model.Text, this, [](SpinEditWidget* w) { w->showModel(); });
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        typing_ = true;
        dispatch_([&] { model_.Text = fromQt(text); });
        typing_ = false;
    });
}

void SpinEditWidget::showModel() {
    if (typing_) return;
    QSignalBlocker block(this);
    QSignalBlocker blockEdit(lineEdit());
    // The spin box's own value follows too, or it would write its old value over the text on its next
    // repaint of the field.
    setValue(static_cast<int>(model_.value()));
    if (lineEdit()->text() != toQt(model_.Text())) lineEdit()->setText(toQt(model_.Text()));
}

void SpinEditWidget::stepBy(int steps) {
    dispatch_([&] { model_.setValue(model_.value() + steps); });
}

void SpinEditWidget::focusOutEvent(QFocusEvent* event) {
    dispatch_([&] { model_.loseFocus(); });
    QSpinBox::focusOutEvent(event);
    showModel();
}

} // namespace kd2::gui
