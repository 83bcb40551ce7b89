/*
 * Mirrors control models into standard Qt widgets. Properties that can change go through follow,
 * which applies the value at once and again at every change; texts that are read outside it, such
 * as button captions, are copied once at binding. User input takes the opposite way, from a Qt
 * signal through dispatch into the model. Where setting a widget would emit the very signal that
 * is listened to, signals are blocked during the update. The lambdas refer to the models directly,
 * so a model must live at least as long as its widget.
 */
#include "gui/player/player_binding.h"

#include <QAction>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>

namespace kd2 {
namespace {

// Calls `apply` now and on every change of `prop`, for as long as `widget` lives.
template <class W, class T> void follow(W& widget, Prop<T>& prop, std::function<void(W&)> apply) {
    // The listener is not taken off the property when the widget dies; the QPointer turns null and
    // the call does nothing. W has to be a QObject type for that to work.
    apply(widget);
    QPointer<W> guard(&widget);
    prop.onChange([guard, apply] {
        if (guard) apply(*guard);
    });
}

} // namespace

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
    // The desktop's own colours, not those of the panel the widget sits on.
    case Colour::CaptionText:
        // Read from the application's palette at each call, so a changed desktop theme shows the
        // next time the colour is applied.
        return QGuiApplication::palette().color(QPalette::HighlightedText);
    case Colour::MenuColour:
        return QGuiApplication::palette().color(QPalette::Window);
    }
    // A value without a case gives an invalid QColor.
    return {};
}

// The hint is available to assistive technology even while ShowHint is off; the property governs
// the tooltip alone.
void bindHint(QWidget& widget, Control& model) {
    widget.setAccessibleDescription(toQt(model.Hint));
    // A copy taken at binding time: later changes of Hint reach neither the tooltip nor the
    // description.
    std::string hint = model.Hint;
    // The template arguments are spelled out because a lambda is not a std::function, and the
    // compiler could not deduce W from it.
    follow<QWidget, bool>(widget, model.ShowHint, [&model, hint](QWidget& w) {
        w.setToolTip(model.ShowHint() ? toQt(hint) : QString());
    });
}

void bindLabel(QLabel& label, ColouredLabel& model) {
    bindHint(label, model);
    follow<QLabel, std::string>(label, model.Caption,
                                [&model](QLabel& l) { l.setText(toQt(model.Caption())); });
    follow<QLabel, Colour>(label, model.FontColour, [&model](QLabel& l) {
        // Starts from the label's present palette and replaces the text colour only, which keeps
        // the background and the other roles.
        QPalette p = l.palette();
        p.setColor(QPalette::WindowText, colourOf(model.FontColour()));
        l.setPalette(p);
    });
    follow<QLabel, bool>(label, model.Visible, [&model](QLabel& l) { l.setVisible(model.Visible()); });
}

void bindStateLabel(QLabel& label, ColouredLabel& model) {
    bindLabel(label, model);
    // Has to follow bindLabel, whose bindHint puts the hint in the same accessible description;
    // the lit or unlit state then replaces it and is renewed with each change of colour.
    follow<QLabel, Colour>(label, model.FontColour, [&model](QLabel& l) {
        l.setAccessibleDescription(model.FontColour() == Colour::Maroon ? "nesvieti" : "svieti");
    });
}

void bindButton(QPushButton& button, Button& model, const Dispatch& dispatch) {
    bindHint(button, model);
    button.setText(toQt(model.Caption()));
    follow<QPushButton, bool>(button, model.Enabled,
                              [&model](QPushButton& b) { b.setEnabled(model.Enabled()); });
    QObject::connect(&button, &QPushButton::clicked,
                     [&model, dispatch] { dispatch([&model] { model.click(); }); });
}

void bindCheckBox(QCheckBox& box, CheckBox& model, const Dispatch& dispatch) {
    bindHint(box, model);
    box.setText(toQt(model.Caption));
    follow<QCheckBox, bool>(box, model.Checked, [&model](QCheckBox& b) {
        // Without the block, setChecked would emit toggled and the model's own value would be
        // dispatched back to it.
        QSignalBlocker block(b);
        b.setChecked(model.Checked());
    });
    follow<QCheckBox, bool>(box, model.Enabled, [&model](QCheckBox& b) { b.setEnabled(model.Enabled()); });
    QObject::connect(&box, &QCheckBox::toggled,
                     [&model, dispatch](bool on) { dispatch([&model, on] { model.Checked = on; }); });
}

void bindTrackBar(QSlider& slider, TrackBar& model, const Dispatch& dispatch) {
    slider.setAccessibleName(toQt(model.Hint));
    slider.setSingleStep(TrackBar::LineSize);
    slider.setPageStep(TrackBar::PageSize);
    slider.setTickPosition(QSlider::NoTicks);
    auto apply = [&model](QSlider& s) {
        // Covers setRange too: a smaller range can pull the value down and emit valueChanged,
        // which would overwrite the model's position.
        QSignalBlocker block(s);
        // The range goes first because QSlider clamps the value to it. If the maximum grows from
        // 100 to 500 with the position at 300, setting the value first would stop it at 100.
        s.setRange(0, model.Max());
        s.setValue(model.Position());
    };
    // Both properties share one apply, so the range and value are set together in the right order,
    // whichever of them changed.
    follow<QSlider, int>(slider, model.Max, apply);
    follow<QSlider, int>(slider, model.Position, apply);
    QObject::connect(&slider, &QSlider::valueChanged, [&model, dispatch](int value) {
        dispatch([&model, value] { model.setPosition(value); });
    });
}

void bindGauge(QProgressBar& bar, ProgressIndicator& model) {
    bar.setTextVisible(false);
    // A range of 0 to 0 would make the bar a busy indicator; an empty recording shows an empty bar.
    auto apply = [&model](QProgressBar& b) {
        long long max = model.Max();
        // With a maximum of 0 the bar gets the range 0 to 1 and the value 0, whatever the position
        // says.
        b.setRange(0, static_cast<int>(max > 0 ? max : 1));
        b.setValue(static_cast<int>(max > 0 ? model.Position() : 0));
    };
    follow<QProgressBar, long long>(bar, model.Max, apply);
    follow<QProgressBar, long long>(bar, model.Position, apply);
}

void bindTimer(QTimer& timer, Timer& model, const Dispatch& dispatch) {
    timer.setInterval(model.Interval);
    // The interval above is set once; only starting and stopping follow the model. A model that is
    // already enabled starts its timer right here.
    follow<QTimer, bool>(timer, model.Enabled, [&model](QTimer& t) {
        if (model.Enabled())
            t.start();
        else
            t.stop();
    });
    QObject::connect(&timer, &QTimer::timeout, [&model, dispatch] { dispatch([&model] { model.tick(); }); });
}

void bindMenuItem(QAction& action, MenuItem& model, const Dispatch& dispatch) {
    action.setText(toQt(model.Caption));
    follow<QAction, bool>(action, model.Enabled, [&model](QAction& a) { a.setEnabled(model.Enabled()); });
    QObject::connect(&action, &QAction::triggered,
                     [&model, dispatch] { dispatch([&model] { model.click(); }); });
}

} // namespace kd2
