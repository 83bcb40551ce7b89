// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "gui/widgets/edit_widget.h"

#include <QSignalBlocker>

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
    // Typing and a text set by assistive technology alike; the model's own changes come blocked.
    connect(this, &QLineEdit::textChanged, this,
            [&model, dispatch](const QString& text) { dispatch([&] { model.Text = fromQt(text); }); });
}

SpinEditWidget::SpinEditWidget(SpinEdit& model, const char* name, const Dispatch& dispatch, QWidget* parent)
    : QSpinBox(parent), model_(model), dispatch_(dispatch) {
    // The limits the field reports; applying them is the model's, on focus loss (validate()).
    setRange(static_cast<int>(model.MinValue), static_cast<int>(model.MaxValue));
    bindControl(*this, model, name, true);
    letExitKeyPass(*lineEdit());
    showModel();
    follow(model.Text, this, [](SpinEditWidget* w) { w->showModel(); });
    // Typing changes the text; a value set by assistive technology or the field's own correction
    // changes the value and writes the text unheard. The model's own changes come blocked.
    connect(lineEdit(), &QLineEdit::textChanged, this, [this](const QString& text) { tellModel(text); });
    connect(this, &QSpinBox::valueChanged, this, [this] { tellModel(lineEdit()->text()); });
}

void SpinEditWidget::tellModel(const QString& text) {
    typing_ = true;
    dispatch_([&] { model_.Text = fromQt(text); });
    typing_ = false;
}

// Any whole number may be typed, also one beyond the limits: the model brings it in when the field
// is left, as the classic spin edit does.
QValidator::State SpinEditWidget::validate(QString& text, int&) const {
    if (text.isEmpty() || text == QLatin1String("-") || text == QLatin1String("+"))
        return QValidator::Intermediate;
    bool whole = false;
    text.toInt(&whole);
    return whole ? QValidator::Acceptable : QValidator::Invalid;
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
