// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "gui/widgets/timer_driver.h"

namespace kd2::gui {

// Drives a model's timer with a QTimer owned by the parent: Enabled starts or stops it, and each
// timeout runs tick() through the dispatcher.
QTimer* driveTimer(Timer& model, const Dispatch& dispatch, QObject* parent) {
    auto* timer = new QTimer(parent);
    timer->setInterval(model.Interval);
    auto run = [&model](QTimer* t) {
        if (model.Enabled())
            t->start();
        else
            t->stop();
    };
    // Brings the QTimer in line with the model's present state.
    run(timer);
    follow(model.Enabled, timer, run);
    QObject::connect(timer, &QTimer::timeout, timer, [&model, dispatch] { dispatch([&] { model.tick(); }); });
    return timer;
}

} // namespace kd2::gui
