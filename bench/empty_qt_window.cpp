// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Floor of the window's start: an empty Qt window of the main window's size, linked with Qt Widgets
// alone, shown and closed at once. With "--text" it holds one line of text in a layout, so that it
// finds and loads a font as every window with words in it does.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <cstring>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget w;
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0)
        (new QVBoxLayout(&w))->addWidget(new QLabel(QStringLiteral("Počet súborov: 9999"), &w));
    w.resize(632, 449);
    w.show();
    QTimer::singleShot(0, &app, &QApplication::quit);
    return QApplication::exec();
}
