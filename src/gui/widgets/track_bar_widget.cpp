// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "gui/widgets/track_bar_widget.h"

#include <QSignalBlocker>

namespace kd2::gui {

// Keeps a Qt slider and the model in step both ways: model changes arrive through follow and call
// showModel, while slider moves go through dispatch to setPosition. showModel also runs once here,
// so the slider starts with the model's values.
TrackBarWidget::TrackBarWidget(TrackBar& model, const char* name, const Dispatch& dispatch, QWidget* parent)
    : QSlider(Qt::Horizontal, parent), model_(model) {
    bindControl(*this, model, name, true);
    setSingleStep(TrackBar::LineSize);
    setPageStep(TrackBar::PageSize);
    setTickPosition(QSlider::NoTicks);
    showModel();
    follow(model.Max, this, [](TrackBarWidget* w) { w->showModel(); });
    follow(model.Position, this, [](TrackBarWidget* w) { w->showModel(); });
    connect(this, &QSlider::valueChanged, this,
            [this, dispatch](int value) { dispatch([&] { model_.setPosition(value); }); });
}

void TrackBarWidget::showModel() {
    // Without the block, setRange and setValue could emit valueChanged and send the model's own
    // state back through dispatch.
    QSignalBlocker block(this);
    // The range goes first because setValue clamps to it: under an old maximum of 50, position 80
    // would show as 50.
    setRange(0, model_.Max());
    setValue(model_.Position());
}

} // namespace kd2::gui
