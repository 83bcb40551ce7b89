#pragma once

#include "controls/controls.h"
#include "controls/dialogs.h"

#include <QPointer>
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

// Runs `f` on change of `prop` for as long as `widget` lives: models outlive the screen that shows them.
template <class T, class W, class F> void follow(Prop<T>& prop, W* widget, F f) {
    QPointer<W> guard(widget);
    prop.onChange([guard, f] {
        if (guard) f(guard.data());
    });
}

// The dispatch of a side window: an error a handler throws is shown in a message box and ends the
// handler; the window goes on.
Dispatch showingErrors(Dialogs& dialogs);

// Names the widget after its control and keeps its enabled state, its hint (as tooltip while hints are
// on, and always as the accessible description) and, for a control without caption, its accessible name.
void bindControl(QWidget& widget, Control& model, const char* name, bool hintIsName);
// Ctrl+X exits the tool even where a text field has the focus: the field does not take the key.
void letExitKeyPass(QWidget& textField);

} // namespace kd2::gui
