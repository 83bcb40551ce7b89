#include "gui/widgets/binding.h"

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>

namespace kd2::gui {

Dispatch showingErrors(Dialogs& dialogs) {
    return [&dialogs](const std::function<void()>& handler) {
        try {
            handler();
        } catch (const std::exception& e) {
            dialogs.message(e.what());
        }
    };
}

void bindControl(QWidget& widget, Control& model, const char* name, bool hintIsName) {
    widget.setObjectName(QString::fromLatin1(name));
    const QString hint = toQt(model.Hint);
    widget.setAccessibleDescription(hint);
    if (hintIsName) widget.setAccessibleName(hint);
    QPointer<QWidget> w(&widget);
    auto showHint = [w, &model, hint] {
        if (w) w->setToolTip(model.ShowHint() ? hint : QString());
    };
    auto enable = [w, &model] {
        if (w) w->setEnabled(model.Enabled());
    };
    showHint();
    enable();
    model.ShowHint.onChange(showHint);
    model.Enabled.onChange(enable);
}

namespace {
class ExitKeyFilter : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        return key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_X);
    }
};
} // namespace

void letExitKeyPass(QWidget& textField) {
    textField.installEventFilter(new ExitKeyFilter(&textField));
}

} // namespace kd2::gui
