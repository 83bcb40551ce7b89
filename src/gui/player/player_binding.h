#pragma once

#include "controls/controls.h"
#include "controls/timer.h"
#include "player/player_controls.h"

#include <QColor>
#include <QString>
#include <functional>

class QAction;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;
class QTimer;
class QWidget;

namespace kd2 {

// Runs a handler the way the event loop does: an error it throws is shown, and the handler ends.
using Dispatch = std::function<void(const std::function<void()>&)>;

// The mirrors between the player's control models and standard Qt widgets. Each copies the model
// into the widget, follows the model's changes, and hands the user's input to the model through
// `dispatch`. A mirror outlives no widget: once the widget is gone its listeners do nothing.
QColor colourOf(Colour colour);
inline QString toQt(const std::string& s) {
    return QString::fromStdString(s);
}
void bindHint(QWidget& widget, Control& model);
void bindLabel(QLabel& label, ColouredLabel& model);
// A state label is lit in any colour but maroon; assistive technology is told so.
void bindStateLabel(QLabel& label, ColouredLabel& model);
void bindButton(QPushButton& button, Button& model, const Dispatch& dispatch);
void bindCheckBox(QCheckBox& box, CheckBox& model, const Dispatch& dispatch);
void bindTrackBar(QSlider& slider, TrackBar& model, const Dispatch& dispatch);
void bindGauge(QProgressBar& bar, ProgressIndicator& model);
void bindTimer(QTimer& timer, Timer& model, const Dispatch& dispatch);
void bindMenuItem(QAction& action, MenuItem& model, const Dispatch& dispatch);

} // namespace kd2
