// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "gui/widgets/coloured_label.h"

#include <QGuiApplication>

namespace kd2::gui {

QColor colourOf(Colour colour) {
    switch (colour) {
    case Colour::Maroon:
        return QColor(128, 0, 0);
    case Colour::Red:
        return QColor(255, 0, 0);
    case Colour::Lime:
        return QColor(0, 255, 0);
    case Colour::Yellow:
        return QColor(255, 255, 0);
    case Colour::Silver:
        return QColor(192, 192, 192);
    case Colour::Olive:
        return QColor(128, 128, 0);
    case Colour::Blue:
        return QColor(0, 0, 255);
    case Colour::CaptionText:
        // Read at the time of the call: a later palette change shows only when the colour is asked
        // for again.
        return QGuiApplication::palette().color(QPalette::HighlightedText);
    case Colour::MenuColour:
        return QGuiApplication::palette().color(QPalette::Window);
    }
    // A value outside the cases above gives an invalid QColor.
    return {};
}

ColouredLabelWidget::ColouredLabelWidget(ColouredLabel& model, const char* name, const Dispatch& dispatch,
                                         QWidget* parent, Kind kind)
    : LabelWidget(model, name, dispatch, parent), model_(model) {
    // Runs after the base constructor has bound the control, so a lamp's state replaces the hint
    // as accessible description.
    showColour(kind);
    follow(model.FontColour, this, [kind](ColouredLabelWidget* w) { w->showColour(kind); });
    setVisible(model.Visible());
    follow(model.Visible, this, [](ColouredLabelWidget* w) { w->setVisible(w->model_.Visible()); });
}

// Changes only the text role in a copy of the widget's palette, so its other colours stay. For a
// lamp, Maroon gives "nesvieti" and Lime, like the rest, "svieti"; a plain text label keeps its
// description.
void ColouredLabelWidget::showColour(Kind kind) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colourOf(model_.FontColour()));
    setPalette(p);
    if (kind == Kind::Lamp)
        setAccessibleDescription(model_.FontColour() == Colour::Maroon ? QStringLiteral("nesvieti")
                                                                       : QStringLiteral("svieti"));
}

} // namespace kd2::gui
