// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "gui/slovak_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace kd2::gui {

SlovakTexts::SlovakTexts() {
    // The file dialog's dates ("dec", not "Dec") follow the default locale.
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    if (qt_.load(QStringLiteral("qtbase_sk"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
    // Installed last, so it is asked first; it holds only what Qt's catalogue lacks.
    if (ours_.load(QStringLiteral(":/translations/kodrava2_sk.qm")))
        QCoreApplication::installTranslator(&ours_);
}

// The translators take themselves out when destroyed.
SlovakTexts::~SlovakTexts() {
    QLocale::setDefault(before_);
}

} // namespace kd2::gui
