// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "controls/controls.h"
#include "controls/dialogs.h"
#include "controls/subscription.h"

#include <QAbstractButton>
#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>
#include <string>
#include <string_view>

namespace kd2::gui {

// Runs a model handler as the event loop does: an error it throws is shown, and the screen catches up
// with the models once the handler has ended.
using Dispatch = std::function<void(const std::function<void()>&)>;

inline QString toQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string fromQt(const QString& text) {
    return text.toStdString();
}

// The handles of what `owner` listens to, kept by it: models outlive the screen that shows them, and
// nothing listens once the widget or action is gone.
Subscriptions& subscriptionsOf(QObject& owner);

// Runs `f` on change of `prop` for as long as `owner` lives.
template <class T, class W, class F> void follow(Prop<T>& prop, W* owner, F f) {
    subscriptionsOf(*owner) += prop.onChange([owner, f] { f(owner); });
}

// The application's general error handler (runHandler) as the dispatch of a window's widgets.
Dispatch generalErrorHandler(Dialogs& dialogs, Prop<CursorShape>& cursor);

// Names the widget after its control and keeps its enabled state, its hint (as tooltip while hints are
// on, and always as the accessible description) and, for a control without caption, its accessible name.
void bindControl(QWidget& widget, Control& model, const char* name, bool hintIsName);
// Ctrl+X exits the tool even where a text field has the focus: the field does not take the key.
void letExitKeyPass(QWidget& textField);
// Enter and the keypad's Enter press the focused button, as Space does: the desktop the tool's users
// come from works so, and no window here has a default button.
void pressOnEnter(QAbstractButton& button);

} // namespace kd2::gui
