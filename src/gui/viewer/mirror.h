#pragma once

#include "controls/controls.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <string>

namespace kd2::viewer_gui {

// Runs a model handler as the event loop does: an error ends it and is shown in a message box.
using Dispatch = std::function<void(const std::function<void()>&)>;

inline QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// Follows a model property for as long as the widget lives: the model outlives its window, and a
// property keeps its listeners for good.
template <class T, class W, class F> void follow(Prop<T>& prop, W* widget, F update) {
    QPointer<W> alive(widget);
    prop.onChange([alive, update] {
        if (alive) update(alive.data());
    });
}

// Name, description, enabled state and hint of a control, as every mirror shows them.
void mirrorControl(QWidget* widget, Control& model, const char* name);

} // namespace kd2::viewer_gui
