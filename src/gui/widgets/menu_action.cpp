// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "gui/widgets/menu_action.h"

namespace kd2::gui {

// Builds a QAction from the model's caption and hint, then ties the two: triggering runs the
// model's click through the dispatcher, and changes of Checked or Enabled are shown on the action.
QAction* menuAction(MenuItem& model, const char* name, bool checkable, const Dispatch& dispatch,
                    QObject* parent, const QKeySequence& shortcut) {
    auto* action = new QAction(toQt(model.Caption), parent);
    action->setObjectName(QString::fromLatin1(name));
    action->setCheckable(checkable);
    action->setShortcut(shortcut);
    if (!model.Hint.empty()) {
        action->setToolTip(toQt(model.Hint));
        action->setStatusTip(toQt(model.Hint));
    }
    // Holds the model by reference, so the model must outlive the action.
    auto showModel = [&model](QAction* a) {
        a->setChecked(model.Checked());
        a->setEnabled(model.Enabled());
    };
    showModel(action);
    follow(model.Checked, action, showModel);
    follow(model.Enabled, action, showModel);
    QObject::connect(action, &QAction::triggered, action, [action, &model, dispatch, showModel] {
        dispatch([&] { model.click(); });
        // Qt flips a checkable action's mark before it emits triggered; where the click leaves
        // Checked unchanged, this puts the mark back.
        showModel(action);
    });
    return action;
}

} // namespace kd2::gui
