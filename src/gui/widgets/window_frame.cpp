// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "gui/widgets/window_frame.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace kd2::gui {

// Helpers for windows of fixed layout: title bar flags, centring on a screen and a framed panel.
// They keep no state and don't depend on each other.
Qt::WindowFlags fixedWindowFlags(Qt::WindowType kind, bool minimise) {
    // Without the customise hint a window manager gives every button, maximise included.
    Qt::WindowFlags flags = kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint;
    if (minimise) flags |= Qt::WindowMinimizeButtonHint;
    return flags;
}

void centreOnScreen(QWidget& window) {
    // Falls back to the primary screen; with neither, the window stays where it is.
    QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    // For a top-level window both frameGeometry and move count the title bar and borders, so the
    // frame is what gets centred.
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

QFrame* raisedPanel(QWidget* parent, const char* name, QRect place) {
    // A non-null parent owns the panel and deletes it.
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(place);
    return panel;
}

} // namespace kd2::gui
