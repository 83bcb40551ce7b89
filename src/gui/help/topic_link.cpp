// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "gui/help/topic_link.h"

namespace kd2::gui {

TopicLink::TopicLink(Label& model, const char* name, Control& contents, const Dispatch& dispatch,
                     QWidget* parent)
    : QPushButton(toQt(model.Caption()), parent) {
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    // No frame and no padding: it reads as a line of the contents. The focus still shows.
    setStyleSheet("QPushButton { border: 1px solid transparent; padding: 0px; text-align: left; }"
                  "QPushButton:focus { border: 1px dotted palette(text); }");
    // Its own hint is empty: it never shows one of its own, and tells the contents' hint instead.
    bindControl(*this, model, name, false);
    // Enter presses it as every button's does; no topic is the window's default.
    setAutoDefault(false);
    pressOnEnter(*this);
    setAccessibleDescription(toQt(contents.Hint));
    connect(this, &QPushButton::clicked, this, [&model, dispatch] { dispatch([&model] { model.click(); }); });
    resize(sizeHint());
}

} // namespace kd2::gui
