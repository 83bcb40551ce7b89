#pragma once

#include "controls/printer.h"

#include <QString>
#include <QWidget>

#include <memory>

class QPrinter;

namespace kd2::gui {

// Prints through the system's print service: one job per text, on the current printer, with no dialog.
// The set-up dialog changes the current printer for every later job. Pointed at a PDF file, the same
// code writes that file instead (the tests read it back).
class QtPrinter : public Printer {
  public:
    explicit QtPrinter(QWidget* dialogParent = nullptr);
    static std::unique_ptr<QtPrinter> toPdf(const QString& path);
    ~QtPrinter() override;

    void print(const std::string& title, const std::string& text) override;
    bool setUp() override;
    void setDialogParent(QWidget* parent) { dialogParent_ = parent; }

  private:
    std::unique_ptr<QPrinter> printer_;
    QWidget* dialogParent_;
};

// The text as printed: trailing blank lines need no paper.
QString printedText(const std::string& text);

} // namespace kd2::gui
