/*
 * Sets up a widget from its model control once, then follows the enabled state and the hint
 * switch; the hint's text is read again only when that switch changes.
 */
#include "gui/viewer/mirror.h"

namespace kd2::viewer_gui {

void mirrorControl(QWidget* widget, Control& model, const char* name) {
    widget->setObjectName(name);
    widget->setAccessibleDescription(qs(model.Hint));
    widget->setEnabled(model.Enabled());
    widget->setToolTip(model.ShowHint() ? qs(model.Hint) : QString());
    follow(model.Enabled, widget, [&model](QWidget* w) { w->setEnabled(model.Enabled()); });
    follow(model.ShowHint, widget,
           [&model](QWidget* w) { w->setToolTip(model.ShowHint() ? qs(model.Hint) : QString()); });
}

} // namespace kd2::viewer_gui
