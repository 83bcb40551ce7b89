#include "gui/widgets/timer_driver.h"

#include <QPointer>

namespace kd2::gui {

QTimer* driveTimer(Timer& model, const Dispatch& dispatch, QObject* parent) {
    auto* timer = new QTimer(parent);
    timer->setInterval(model.Interval);
    QPointer<QTimer> guard(timer);
    auto follow = [guard, &model] {
        if (!guard) return;
        if (model.Enabled())
            guard->start();
        else
            guard->stop();
    };
    follow();
    model.Enabled.onChange(follow);
    QObject::connect(timer, &QTimer::timeout, timer, [&model, dispatch] { dispatch([&] { model.tick(); }); });
    return timer;
}

} // namespace kd2::gui
