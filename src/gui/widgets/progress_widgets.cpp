// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "gui/widgets/progress_widgets.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QPainter>

#include <algorithm>

namespace kd2::gui {

namespace {
// A handler's loop never yields, so a bar that moves is painted at once; but no more often than a
// screen refreshes, and the last step always.
void paintNow(QWidget& bar, QElapsedTimer& sinceLast, int percent) {
    if (!bar.isVisible()) return;
    // Less than 16 ms after the last immediate paint, a step is only queued with update(), which
    // waits for the event loop; 0 and 100 never wait. The clock is invalid until first started, so
    // the first visible step paints at once.
    if (sinceLast.isValid() && sinceLast.elapsed() < 16 && percent != 0 && percent != 100) {
        bar.update();
        return;
    }
    bar.repaint();
    sinceLast.start();
}
} // namespace

int percentOf(long long position, long long max) {
    if (max <= 0) return 0;
    // Positions outside the range count as its nearest end; the check above also keeps clamp's
    // bounds in order.
    long long clamped = std::clamp(position, 0LL, max);
    // Multiplying first keeps the fraction: 1 of 3 gives 100 / 3 = 33. The division rounds down,
    // so 999 of 1000 is still 99, and 100 means the end is reached.
    return static_cast<int>(clamped * 100 / max);
}

ProgressBarWidget::ProgressBarWidget(ProgressIndicator& model, const char* name, QWidget* parent)
    : QProgressBar(parent), model_(model) {
    bindControl(*this, model, name, true);
    setRange(0, 100);
    setTextVisible(false);
    showModel();
    follow(model.Position, this, [](ProgressBarWidget* w) { w->showModel(); });
    follow(model.Max, this, [](ProgressBarWidget* w) { w->showModel(); });
}

void ProgressBarWidget::showModel() {
    int p = percentOf(model_.Position(), model_.Max());
    // A fresh QProgressBar has the value -1, so even a first 0 is set.
    if (p == value()) return;
    setValue(p);
    paintNow(*this, lastPaint_, p);
}

GaugeWidget::GaugeWidget(ProgressIndicator& model, const char* name, QWidget* parent, GaugeLook look)
    : QWidget(parent), model_(model), look_(look) {
    bindControl(*this, model, name, true);
    showModel();
    follow(model.Position, this, [](GaugeWidget* w) { w->showModel(); });
    follow(model.Max, this, [](GaugeWidget* w) { w->showModel(); });
}

void GaugeWidget::showModel() {
    int p = percentOf(model_.Position(), model_.Max());
    if (p == percent_) return;
    // Stored before the event and the paint below, because paintNow may run paintEvent before it
    // returns, and that reads percent_.
    percent_ = p;
    QAccessibleValueChangeEvent event(this, percent_);
    QAccessible::updateAccessibility(&event);
    paintNow(*this, lastPaint_, p);
}

void GaugeWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), look_.ground);
    // At 37 percent a gauge 200 pixels wide gets a bar of 74.
    painter.fillRect(QRect(0, 0, width() * percent_ / 100, height()), look_.bar);
    if (!look_.border) return;
    painter.setPen(palette().color(QPalette::Dark));
    // A one-pixel outline reaches one pixel beyond its rectangle at the right and bottom; the
    // adjustment keeps it inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace kd2::gui
