#pragma once

#include "controls/controls.h"

#include <QFont>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <string_view>

namespace kd2 {

// A text of the models (UTF-8) for the screen.
inline QString screenText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A font of the windows' designs, or its closest installed sibling.
QFont designFont(const QStringList& families, int pointSize);

// The control's hint is the widget's tool tip while the hint switch is on, and always its accessible
// description, so a screen reader can tell what the control is for.
void mirrorHint(QWidget& widget, Control& control);

void mirrorEnabled(QWidget& widget, Prop<bool>& enabled);
void mirrorVisible(QWidget& widget, Prop<bool>& visible);

// A push button that follows its model (caption, enabled state, hint) and hands a press to `pressed`.
void mirrorButton(QPushButton& button, Button& model, std::function<void()> pressed);

} // namespace kd2
