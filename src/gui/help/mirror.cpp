#include "gui/help/mirror.h"

#include <QPointer>

namespace kd2 {
namespace {

// Calls `apply` now and on every change of `prop`. The models outlive the windows, so a listener
// must not reach a widget that is gone.
void follow(QWidget& widget, Prop<bool>& prop, void (QWidget::*apply)(bool)) {
    QPointer<QWidget> target(&widget);
    auto show = [target, &prop, apply] {
        if (target) (target.data()->*apply)(prop());
    };
    show();
    prop.onChange(show);
}

} // namespace

QFont designFont(const QStringList& families, int pointSize) {
    QFont font;
    font.setFamilies(families);
    font.setPointSize(pointSize);
    return font;
}

void mirrorHint(QWidget& widget, Control& control) {
    const QString hint = QString::fromStdString(control.Hint);
    widget.setAccessibleDescription(hint);
    QPointer<QWidget> target(&widget);
    auto show = [target, hint, &control] {
        if (target) target->setToolTip(control.ShowHint() ? hint : QString());
    };
    show();
    control.ShowHint.onChange(show);
}

void mirrorEnabled(QWidget& widget, Prop<bool>& enabled) {
    follow(widget, enabled, &QWidget::setEnabled);
}

void mirrorVisible(QWidget& widget, Prop<bool>& visible) {
    follow(widget, visible, &QWidget::setVisible);
}

void mirrorButton(QPushButton& button, Button& model, std::function<void()> pressed) {
    button.setText(QString::fromStdString(model.Caption()));
    mirrorEnabled(button, model.Enabled);
    mirrorHint(button, model);
    QObject::connect(&button, &QPushButton::clicked, &button, std::move(pressed));
}

} // namespace kd2
