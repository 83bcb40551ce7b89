// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "gui/qt_printer.h"

#include "main_window/main_window_texts.h"

#include "gui/qt_texts.h"
#include "messages/errors.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

namespace kd2::gui {

namespace {

// Without any printer Qt falls back to PDF output into no file at all.
bool hasPrinter(const QPrinter& printer) {
    if (printer.outputFormat() == QPrinter::PdfFormat) return !printer.outputFileName().isEmpty();
    return !printer.printerName().isEmpty();
}
} // namespace

QString printedText(const std::string& text) {
    // Cuts from the end only: "a\n \n" becomes "a", leading blank lines stay, and a text of
    // nothing but white space becomes empty.
    QString printed = QString::fromStdString(text);
    qsizetype end = printed.size();
    while (end > 0 && printed[end - 1].isSpace())
        --end;
    printed.truncate(end);
    return printed;
}

QString printerForJob(const QString& chosen, const QStringList& installed, const QString& systemDefault) {
    // With "B" chosen, "A" and "C" installed and "C" the default, the job goes to "C"; without a
    // default it goes to "A".
    if (!chosen.isEmpty() && installed.contains(chosen)) return chosen;
    if (!systemDefault.isEmpty() && installed.contains(systemDefault)) return systemDefault;
    return installed.isEmpty() ? QString() : installed.first();
}

QtPrinter::QtPrinter(QWidget* dialogParent) : dialogParent_(dialogParent) {}

QPrinter& QtPrinter::printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void QtPrinter::followInstalledPrinters() {
    printer();
    // Printing into a file needs no printer.
    if (printer_->outputFormat() == QPrinter::PdfFormat && !printer_->outputFileName().isEmpty()) return;
    QString name =
        printerForJob(chosen_, QPrinterInfo::availablePrinterNames(), QPrinterInfo::defaultPrinterName());
    // An empty name means that nothing is installed: the object is then replaced only if it still
    // names a printer that has gone. Otherwise it is replaced only when the name differs, so
    // settings made in the set-up dialog last from job to job on the same printer.
    if (name.isEmpty() ? !hasPrinter(*printer_) : name == printer_->printerName()) return;
    printer_ = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(name), QPrinter::HighResolution);
}

std::unique_ptr<QtPrinter> QtPrinter::toPdf(const QString& path) {
    auto printer = std::make_unique<QtPrinter>();
    printer->printer().setOutputFormat(QPrinter::PdfFormat);
    // The file name is also what makes followInstalledPrinters leave this printer alone.
    printer->printer().setOutputFileName(path);
    return printer;
}

// Defined here, where QPrinter is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
QtPrinter::~QtPrinter() = default;

void QtPrinter::print(const std::string& title, const std::string& text) {
    followInstalledPrinters();
    QPrinter& printer = *printer_;
    if (!hasPrinter(printer)) throw PlatformError(main_window_texts::NoPrinter);
    printer.setDocName(QString::fromStdString(title));
    // If a later step throws, the painter's destructor ends the painting.
    QPainter painter;
    if (!painter.begin(&printer)) {
        QString where = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
        throw PlatformError(qt_texts::printRefused(where.toStdString()));
    }
    QTextDocument document;
    // Set before the layout is made, so that 10 points are measured at the printer's resolution;
    // at the screen's, the text would come out tiny.
    document.documentLayout()->setPaintDevice(&printer);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(10);
    document.setDefaultFont(font);
    document.setPlainText(printedText(text));
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    document.setPageSize(page.size());
    const int pages = document.pageCount();
    for (int i = 0; i < pages; ++i) {
        // begin() has already opened the first page, so a new one is asked for only from the
        // second on.
        if (i > 0 && !printer.newPage()) throw PlatformError(qt_texts::PrintNewPageFailed);
        painter.save();
        // Each page is a slice of one tall document: with a page height of 1000, page index 2
        // moves up by 2000, so the rows from 2000 to 3000 land on the paper. Without save and
        // restore the shifts would add up.
        painter.translate(0, -i * page.height());
        document.drawContents(&painter, QRectF(0, i * page.height(), page.width(), page.height()));
        painter.restore();
    }
    // Some failures show only when the job is closed, so success is known only here.
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        throw PlatformError(qt_texts::PrintFailed);
}

bool QtPrinter::setUp() {
    // Also without any printer installed: the dialog can still send later jobs into a PDF file.
    followInstalledPrinters();
    QPrintDialog dialog(printer_.get(), dialogParent_);
    dialog.setWindowTitle(QString::fromUtf8(qt_texts::PrinterTitle));
    if (dialog.exec() != QDialog::Accepted) return false;
    // Output into a file leaves no chosen printer. A cancelled dialog returns above and keeps the
    // earlier choice.
    chosen_ = printer_->outputFormat() == QPrinter::NativeFormat ? printer_->printerName() : QString();
    return true;
}

} // namespace kd2::gui
