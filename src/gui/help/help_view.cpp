// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "gui/help/help_view.h"

#include "gui/widgets/binding.h"

#include <QApplication>
#include <QPalette>

namespace kd2::gui {
namespace {

// The system colours of the design, taken from the application's palette: the scroll-bar colour is
// the groove grey, the menu colour the window's own.
QColor systemColour(ViewColour colour) {
    QPalette palette = QApplication::palette();
    return colour == ViewColour::Menu ? palette.color(QPalette::Window) : palette.color(QPalette::Midlight);
}

} // namespace

HelpTextView::HelpTextView(HelpView& model, const HelpTopic& topic, QWidget* parent)
    : QPlainTextEdit(parent) {
    setObjectName(toQt(topic.view));
    setAccessibleName(toQt(topic.caption));
    setPlainText(QString::fromStdString(model.Text));
    setReadOnly(true);
    setTabChangesFocus(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(topic.scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    QPalette p = palette();
    p.setColor(QPalette::Base, systemColour(topic.colour));
    setPalette(p);
    setVisible(model.Visible());
    follow(model.Visible, this, [&model](HelpTextView* w) { w->setVisible(model.Visible()); });
}

} // namespace kd2::gui
