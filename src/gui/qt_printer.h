// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "controls/printer.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

class QPrinter;

namespace kd2::gui {

// Prints through the system's print service: one job per text, on the current printer, with no dialog.
// The installed printers are read when a job starts, so a printer installed after the window opened
// is found. The set-up dialog changes the current printer for every later job while that printer
// stays installed. Pointed at a PDF file, the same code writes that file instead (the tests read it
// back).
class QtPrinter : public Printer {
  public:
    explicit QtPrinter(QWidget* dialogParent = nullptr);
    static std::unique_ptr<QtPrinter> toPdf(const QString& path);
    ~QtPrinter() override;

    void print(const std::string& title, const std::string& text) override;
    bool setUp() override;
    void setDialogParent(QWidget* parent) { dialogParent_ = parent; }

  private:
    void followInstalledPrinters();
    // Made when first needed: with it Qt loads the printer service's plugin (CUPS, and the network
    // and security libraries it links), which a start that never prints need not wait for.
    QPrinter& printer();

    std::unique_ptr<QPrinter> printer_;
    QString chosen_; // the printer the set-up dialog chose, if it did
    QWidget* dialogParent_;
};

// The printer a job goes to: the one the set-up dialog chose while it is installed, else the
// system's default, else the first installed; "" when none is.
QString printerForJob(const QString& chosen, const QStringList& installed, const QString& systemDefault);

// The text as printed: trailing blank lines need no paper.
QString printedText(const std::string& text);

} // namespace kd2::gui
