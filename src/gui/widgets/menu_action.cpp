#include "gui/widgets/menu_action.h"

#include <QPointer>

namespace kd2::gui {

QAction* menuAction(MenuItem& model, const char* name, bool checkable, const Dispatch& dispatch,
                    QObject* parent, const QKeySequence& shortcut) {
    auto* action = new QAction(toQt(model.Caption), parent);
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(checkable);
    action->setShortcut(shortcut);
    QPointer<QAction> guard(action);
    auto showModel = [guard, &model] {
        if (!guard) return;
        guard->setChecked(model.Checked());
        guard->setEnabled(model.Enabled());
    };
    showModel();
    model.Checked.onChange(showModel);
    model.Enabled.onChange(showModel);
    QObject::connect(action, &QAction::triggered, action, [&model, dispatch, showModel] {
        dispatch([&] { model.click(); });
        showModel();
    });
    return action;
}

} // namespace kd2::gui
