// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "messages/texts.h"

#include <QApplication>
#include <gtest/gtest.h>

// The Qt layer's tests need one QApplication for the whole run; they run on the offscreen platform.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // As the tool binds it; the window's tests then speak Slovak as the window does.
    kd2::useMessageCatalogue(KODRAVA_LOCALE_DIR);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
