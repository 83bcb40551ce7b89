// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "gui/widgets/binding.h"

#include "controls/dispatch.h"

#include <QEvent>
#include <QKeyEvent>
#include <QObject>

namespace kd2::gui {

namespace {
// A child object holding its parent's subscriptions: it goes when the parent goes.
class SubscriptionHolder : public QObject {
  public:
    using QObject::QObject;
    Subscriptions held;
};
const QString holderName = QStringLiteral("kd2-subscriptions");
} // namespace

// The first call creates the holder; later ones find it by name. Only direct children are
// searched, or a window could pick up the holder of a widget inside it and lose its subscriptions
// along with that widget. The cast relies on no other child bearing this name.
Subscriptions& subscriptionsOf(QObject& owner) {
    auto* holder = owner.findChild<QObject*>(holderName, Qt::FindDirectChildrenOnly);
    if (!holder) {
        holder = new SubscriptionHolder(&owner);
        holder->setObjectName(holderName);
    }
    return static_cast<SubscriptionHolder*>(holder)->held;
}

Dispatch generalErrorHandler(Dialogs& dialogs, Prop<CursorShape>& cursor) {
    return
        [&dialogs, &cursor](const std::function<void()>& handler) { runHandler(handler, dialogs, cursor); };
}

void bindControl(QWidget& widget, Control& model, const char* name, bool hintIsName) {
    widget.setObjectName(QString::fromLatin1(name));
    const QString hint = toQt(model.Hint);
    widget.setAccessibleDescription(hint);
    if (hintIsName) widget.setAccessibleName(hint);
    auto showHint = [&model, hint](QWidget* w) { w->setToolTip(model.ShowHint() ? hint : QString()); };
    auto enable = [&model](QWidget* w) { w->setEnabled(model.Enabled()); };
    // Following reacts to changes only, so the present state is applied once first.
    showHint(&widget);
    enable(&widget);
    follow(model.ShowHint, &widget, showHint);
    follow(model.Enabled, &widget, enable);
}

namespace {
class ExitKeyFilter : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override {
        // Qt offers a key to the focused widget with this event before trying shortcuts, and a
        // text field claims Ctrl+X for cutting. Returning true keeps the offer from the field, so
        // the shortcut fires. Other combinations, Ctrl+Shift+X among them, pass through.
        if (event->type() != QEvent::ShortcutOverride) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        return key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_X);
    }
};
} // namespace

void letExitKeyPass(QWidget& textField) {
    textField.installEventFilter(new ExitKeyFilter(&textField));
}

namespace {
class EnterKeyFilter : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // The keypad's Enter carries the keypad modifier, so that one is ignored; Shift+Enter or
        // Ctrl+Enter is left to the button.
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        auto* button = static_cast<QAbstractButton*>(watched);
        // A held key clicks once. Its repeats are still consumed below, so they go no further.
        if (button->isEnabled() && !key->isAutoRepeat()) button->click();
        return true;
    }
};
} // namespace

void pressOnEnter(QAbstractButton& button) {
    button.installEventFilter(new EnterKeyFilter(&button));
}

} // namespace kd2::gui
