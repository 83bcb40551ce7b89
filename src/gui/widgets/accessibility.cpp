// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "gui/widgets/accessibility.h"

#include "gui/widgets/choice_widgets.h"
#include "gui/widgets/progress_widgets.h"
#include "gui/widgets/status_bar_widget.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

namespace kd2::gui {

namespace {
class GaugeAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit GaugeAccessible(GaugeWidget* w) : QAccessibleWidget(w, QAccessible::ProgressBar) {}
    GaugeWidget* gauge() const { return static_cast<GaugeWidget*>(widget()); }
    void* interface_cast(QAccessible::InterfaceType t) override {
        // The caller gets an untyped pointer and treats it as the value interface. That base lies
        // at another address than the object's start, so the cast has to be made here.
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return QString::number(gauge()->percent()) + QLatin1Char('%');
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return gauge()->percent(); }
    // A value set by assistive technology is dropped; the gauge only reports.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }
};

class LabelAccessible : public QAccessibleWidget {
  public:
    explicit LabelAccessible(LabelWidget* w) : QAccessibleWidget(w, QAccessible::StaticText) {}
    LabelWidget* label() const { return static_cast<LabelWidget*>(widget()); }
    QString text(QAccessible::Text t) const override {
        // A name set on the widget wins; the caption is only the fallback.
        if (t == QAccessible::Name && label()->accessibleName().isEmpty()) return label()->text();
        return QAccessibleWidget::text(t);
    }
    // Asked anew on each call, so the press action comes and goes with the model's OnClick
    // handler.
    QStringList actionNames() const override {
        return label()->clickable() ? QStringList{pressAction()} : QStringList();
    }
    void doAction(const QString& action) override {
        // Takes the same path as a mouse click, through the label's dispatch.
        if (action == pressAction() && label()->clickable()) label()->click();
    }
};

// Qt asks with the object's class name, then with those of its base classes, until a factory
// returns an interface; null lets the search go on. The names must match the meta-object's,
// namespace included. ColouredLabelWidget declares no Q_OBJECT, so it reports itself as
// LabelWidget and gets that interface too.
QAccessibleInterface* factory(const QString& className, QObject* object) {
    if (!object->isWidgetType()) return nullptr;
    if (className == QLatin1String("kd2::gui::StatusBarWidget"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StatusBar);
    if (className == QLatin1String("kd2::gui::GaugeWidget"))
        return new GaugeAccessible(static_cast<GaugeWidget*>(object));
    if (className == QLatin1String("kd2::gui::LabelWidget"))
        return new LabelAccessible(static_cast<LabelWidget*>(object));
    return nullptr;
}
} // namespace

void installAccessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(factory);
}

} // namespace kd2::gui
