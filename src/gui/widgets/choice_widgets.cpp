// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "gui/widgets/choice_widgets.h"

#include <QFontMetrics>

#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>

namespace kd2::gui {

ComboBoxWidget::ComboBoxWidget(ComboBox& model, const char* name, const Dispatch& dispatch, QWidget* parent,
                               Blanks blanks)
    : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(16);
    // A separator takes an index like an entry, so the model's indices are the widget's.
    for (const std::string& item : model.Items) {
        if (item.empty() && blanks == Blanks::Separators)
            insertSeparator(count());
        else
            addItem(toQt(item));
    }
    bindControl(*this, model, name, true);
    letExitKeyPass(*lineEdit());
    setEditText(toQt(model.Text()));
    follow(model.Text, this, [&model](ComboBoxWidget* w) {
        if (w->currentText() == toQt(model.Text())) return;
        QSignalBlocker block(w);
        w->setEditText(toQt(model.Text()));
    });
    // Typing, choosing an entry and a text set by assistive technology all change the edit text.
    connect(this, &QComboBox::editTextChanged, this,
            [&model, dispatch](const QString& text) { dispatch([&] { model.Text = fromQt(text); }); });
    connect(this, &QComboBox::activated, this, [&model, dispatch](int index) {
        dispatch([&] { model.choose(static_cast<std::size_t>(index)); });
    });
}

CheckBoxWidget::CheckBoxWidget(CheckBox& model, const char* name, const Dispatch& dispatch, QWidget* parent)
    : QCheckBox(toQt(model.Caption), parent) {
    bindControl(*this, model, name, false);
    setChecked(model.Checked());
    follow(model.Checked, this, [&model](CheckBoxWidget* w) {
        QSignalBlocker block(w);
        w->setChecked(model.Checked());
    });
    // Every change of the state reaches the model: a click, the space key, and the toggle action of
    // assistive technology, which never clicks. The model may refuse it (a disabled box); what it
    // holds afterwards is what shows.
    connect(this, &QCheckBox::toggled, this, [this, &model, dispatch](bool checked) {
        if (checked != model.Checked()) dispatch([&model] { model.click(); });
        QSignalBlocker block(this);
        setChecked(model.Checked());
    });
}

ButtonWidget::ButtonWidget(Button& model, const char* name, const Dispatch& dispatch, QWidget* parent)
    : QPushButton(toQt(model.Caption()), parent) {
    bindControl(*this, model, name, model.Caption().empty());
    setAutoDefault(false);
    pressOnEnter(*this);
    follow(model.Caption, this, [&model](ButtonWidget* w) { w->setText(toQt(model.Caption())); });
    connect(this, &QPushButton::clicked, this, [&model, dispatch] { dispatch([&] { model.click(); }); });
}

LabelWidget::LabelWidget(Label& model, const char* name, const Dispatch& dispatch, QWidget* parent)
    : QLabel(toQt(model.Caption()), parent), model_(model), dispatch_(dispatch) {
    bindControl(*this, model, name, false);
    setTextFormat(Qt::PlainText);
    follow(model.Caption, this, [&model](LabelWidget* w) {
        w->setText(toQt(model.Caption()));
        w->fitFont();
    });
}

void LabelWidget::setFittedFont(const QFont& font) {
    preferredPixelSize_ = font.pixelSize();
    setFont(font);
    fitFont();
}

void LabelWidget::fitFont() {
    if (preferredPixelSize_ <= 0) return;
    QFont font = this->font();
    constexpr int smallest = 8;
    for (int size = preferredPixelSize_; size >= smallest; --size) {
        font.setPixelSize(size);
        if (QFontMetrics(font).horizontalAdvance(text()) <= contentsRect().width() || size == smallest) break;
    }
    setFont(font);
}

void LabelWidget::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) click();
}

void LabelWidget::click() {
    dispatch_([this] { model_.click(); });
}

} // namespace kd2::gui
