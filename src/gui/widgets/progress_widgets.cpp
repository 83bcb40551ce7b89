#include "gui/widgets/progress_widgets.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QElapsedTimer>
#include <QPainter>

#include <algorithm>

namespace kd2::gui {

namespace {
// A handler's loop never yields, so a bar that moves is painted at once; but no more often than a
// screen refreshes, and the last step always.
void paintNow(QWidget& bar, QElapsedTimer& sinceLast, int percent) {
    if (!bar.isVisible()) return;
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
    long long clamped = std::clamp(position, 0LL, max);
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
    if (p == value()) return;
    setValue(p);
    paintNow(*this, lastPaint_, p);
}

GaugeWidget::GaugeWidget(ProgressIndicator& model, const char* name, QWidget* parent)
    : QWidget(parent), model_(model) {
    bindControl(*this, model, name, true);
    showModel();
    follow(model.Position, this, [](GaugeWidget* w) { w->showModel(); });
    follow(model.Max, this, [](GaugeWidget* w) { w->showModel(); });
}

void GaugeWidget::showModel() {
    int p = percentOf(model_.Position(), model_.Max());
    if (p == percent_) return;
    percent_ = p;
    QAccessibleValueChangeEvent event(this, percent_);
    QAccessible::updateAccessibility(&event);
    paintNow(*this, lastPaint_, p);
}

void GaugeWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(200, 200, 200));
    painter.fillRect(QRect(0, 0, width() * percent_ / 100, height()), QColor(0, 0, 255));
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

namespace {
class GaugeAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit GaugeAccessible(GaugeWidget* w) : QAccessibleWidget(w, QAccessible::ProgressBar) {}
    GaugeWidget* gauge() const { return static_cast<GaugeWidget*>(widget()); }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return QString::number(gauge()->percent()) + QLatin1Char('%');
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return gauge()->percent(); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }
};

QAccessibleInterface* gaugeFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("kd2::gui::GaugeWidget") && object->isWidgetType())
        return new GaugeAccessible(static_cast<GaugeWidget*>(object));
    return nullptr;
}
} // namespace

void installGaugeAccessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(gaugeFactory);
}

} // namespace kd2::gui
