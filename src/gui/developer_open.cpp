// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "gui/developer_open.h"

#include "messages/texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QListView>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <map>

namespace kd2::gui {

namespace {
// Opens one of the side windows by itself shortly after the start, going through the main window's
// own menu action. The request is a name, optionally with a number after a colon, that picks an
// entry in the window. openWhenStarted only checks the request and sets a timer; the window opens,
// and the choice is made, later in the event loop.
struct SideWindow {
    const char* menuItem;
    const char* window;
};
const std::map<QString, SideWindow> sideWindowsByName = {{"help", {"Pomoc1", "TForm4"}},
                                                         {"about", {"Autor1", "TForm2"}},
                                                         {"viewer", {"Obrzky1", "TForm5"}},
                                                         {"player", {"Wav1", "TForm6"}}};

template <class W> W* child(QWidget& window, const char* name) {
    return window.findChild<W*>(QString::fromLatin1(name));
}

// What a user's clicks would do once the window is up.
void choose(QWidget& window, int n) {
    if (window.objectName() == QLatin1String("TForm4")) {
        QList<QAbstractButton*> topics = child<QWidget>(window, "Panel1")->findChildren<QAbstractButton*>();
        if (n < topics.size()) topics[n]->click();
        return;
    }
    auto* files = child<QListView>(window, "FileListBox1");
    // Rows count from 0; a window without this list, or with too few rows, is left as it is.
    if (!files || n >= files->model()->rowCount()) return;
    files->setCurrentIndex(files->model()->index(n, 0));
    // Here selecting the row is not the whole choice: the button is clicked too, after the row is
    // current.
    if (window.objectName() == QLatin1String("TForm6")) child<QAbstractButton>(window, "Button1")->click();
}
} // namespace

bool openWhenStarted(QWidget& mainWindow, const QString& which, int delayMs) {
    QString name = which.section(QLatin1Char(':'), 0, 0);
    bool numbered = false;
    // "viewer:3" gives n = 3; plain "viewer" has no second section, so numbered stays false and
    // the window opens with nothing chosen.
    int n = which.section(QLatin1Char(':'), 1, 1).toInt(&numbered);
    auto found = sideWindowsByName.find(name);
    if (found == sideWindowsByName.end()) {
        std::fprintf(
            stderr, "kodrava2: %s\n",
            kd2::tr("--open knows help, about, viewer and player, not {0}", name.toStdString()).c_str());
        return false;
    }
    SideWindow side = found->second;
    auto* item = child<QAction>(mainWindow, side.menuItem);
    if (!item) return false;
    // With the action as the timer's context, nothing runs if it is destroyed before the delay is
    // over.
    QTimer::singleShot(delayMs, item, [item, side, numbered, n] {
        // The window is modal: its choice runs inside its own event loop, once it is up.
        if (numbered) {
            QTimer::singleShot(50, [side, n] {
                // Checked by name, so that another modal window that happens to be up gets no
                // clicks.
                if (QWidget* shown = QApplication::activeModalWidget();
                    shown && shown->objectName() == QLatin1String(side.window))
                    choose(*shown, n);
            });
        }
        item->trigger();
    });
    return true;
}

} // namespace kd2::gui
