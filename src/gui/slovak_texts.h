// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "messages/texts.h"

#include <QLocale>
#include <QTranslator>

namespace kd2::gui {

// The tool speaks Slovak whatever the locale, and so do Qt's own dialogs (printer set-up, file
// dialogs): Qt's Slovak catalogue, then ours with the texts it lacks, and Slovak dates and numbers;
// the errors of the layers below come from the message catalogue in Slovak too. The texts stay
// installed while this object lives.
class SlovakTexts {
  public:
    SlovakTexts();
    ~SlovakTexts();
    SlovakTexts(const SlovakTexts&) = delete;
    SlovakTexts& operator=(const SlovakTexts&) = delete;

  private:
    SlovakMessages messages_;
    QLocale before_;
    QTranslator qt_;
    QTranslator ours_;
};

} // namespace kd2::gui
