// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "gui/main_window.h"

#include "main_window/main_window_texts.h"

#include "gui/widgets/menu_action.h"

#include <QMenu>
#include <QMenuBar>

namespace kd2::gui {

namespace {
// A submenu of two exclusive settings items.
void addPair(QMenu* parent, const char* caption, MenuItem& on, const char* onName, MenuItem& off,
             const char* offName, const Dispatch& dispatch) {
    // addMenu makes `parent` the owner of the new submenu, so it is freed with the menu above it.
    QMenu* pair = parent->addMenu(QString::fromUtf8(caption));
    // QMenu::addAction takes no ownership of an action, which is why `pair` is also handed to
    // menuAction. The `on` item is added first and so stands above `off`.
    pair->addAction(menuAction(on, onName, true, dispatch, pair));
    pair->addAction(menuAction(off, offName, true, dispatch, pair));
}
} // namespace

// Runs once, from the constructor, before the window's fixed height is computed: that height adds
// the bar's size hint to ClientHeight, so the bar must be filled by then. Each item gets
// dispatch_, which leads to run(), and run() uses registerView_ after the handler; that pointer
// must be set before an item can be triggered.
void MainWindow::buildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    QMenu* settings = bar->addMenu(QString::fromUtf8(main_window_texts::SettingsMenu));
    settings->setObjectName(QStringLiteral("Nastavenie1"));
    settings->addAction(menuAction(model_.Tlaiare1, "Tlaiare1", false, dispatch_, settings));
    addPair(settings, main_window_texts::PrintingMenu, model_.Povolen1, "Povolen1", model_.Zakzan1, "Zakzan1",
            dispatch_);
    settings->addSeparator();
    addPair(settings, main_window_texts::HintsMenu, model_.Zapnut1, "Zapnut1", model_.Vypnut1, "Vypnut1",
            dispatch_);
    addPair(settings, main_window_texts::RegisterSavingMenu, model_.Zapnut2, "Zapnut2", model_.Vypnut2,
            "Vypnut2", dispatch_);
    settings->addSeparator();
    addPair(settings, main_window_texts::ExitMenu, model_.Povolen2, "Povolen2", model_.Zakzan2, "Zakzan2",
            dispatch_);

    QMenu* viewers = bar->addMenu(QString::fromUtf8(main_window_texts::ViewersMenu));
    viewers->setObjectName(QStringLiteral("Prehliada1"));
    viewers->addAction(menuAction(model_.Obrzky1, "Obrzky1", false, dispatch_, viewers));
    viewers->addAction(menuAction(model_.Wav1, "Wav1", false, dispatch_, viewers));

    // Top-level items with shortcuts; as actions of the window too, their keys work wherever the focus is.
    struct {
        // A reference into model_, so it stays valid after this local array is gone.
        MenuItem& model;
        const char* name;
        QKeySequence key;
    } items[] = {{model_.Autor1, "Autor1", QKeySequence(Qt::SHIFT | Qt::Key_F1)},
                 {model_.Pomoc1, "Pomoc1", QKeySequence(Qt::Key_F1)},
                 {model_.Koniec1, "Koniec1", QKeySequence(Qt::CTRL | Qt::Key_X)},
                 // Ours, last, so that no item of the bar moves.
                 {model_.Spt1, "Spt1", QKeySequence()}};
    // Array order is bar order, following the two menus added above.
    for (auto& item : items) {
        QAction* action = menuAction(item.model, item.name, false, dispatch_, this, item.key);
        action->setShortcutContext(Qt::WindowShortcut);
        bar->addAction(action);
        // The bar and the window share one QAction, so a change to its state reaches both.
        addAction(action);
    }
}

} // namespace kd2::gui
