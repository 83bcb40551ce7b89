// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Floor of the window's start: an empty Qt window of the main window's size, linked with Qt Widgets
// alone, shown and closed at once.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget w;
    w.resize(632, 449);
    w.show();
    QTimer::singleShot(0, &app, &QApplication::quit);
    return QApplication::exec();
}
