/*
 * Lays a print job out as plain text in a PDF of its own, and reads such files back through the
 * command-line tools pdftotext and pdfinfo. A test prints first and then hands lastFile to the
 * readers. A tool that cannot run gives an empty string, not an error.
 */
#include "gui/help/pdf_printer.h"

#include <QPrinter>
#include <QTextDocument>

#include <cstdio>
#include <memory>
#include <sstream>

namespace kd2::test {

void PdfPrinter::print(const std::string& title, const std::string& text) {
    lastFile = directory_ + "/job" + std::to_string(++jobs_) + ".pdf";
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(lastFile));
    printer.setDocName(QString::fromStdString(title));
    QTextDocument document;
    document.setPlainText(QString::fromStdString(text));
    document.print(&printer);
}

namespace {

// What a command prints on stdout; the paths given to it come from a temporary directory of ours.
std::string outputOf(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>/dev/null").c_str(), "r"), pclose);
    if (!pipe) return {};
    std::string output;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe.get()))
        output += buffer;
    return output;
}

} // namespace

std::string pdfText(const std::string& file) {
    return outputOf("pdftotext -enc UTF-8 '" + file + "' -");
}

std::string pdfInfo(const std::string& file, const std::string& field) {
    std::istringstream lines(outputOf("pdfinfo '" + file + "'"));
    for (std::string line; std::getline(lines, line);) {
        // A search limited to position 0 tests only the line's start, and the colon keeps "Page"
        // from matching "Pages: 2".
        if (line.rfind(field + ":", 0) != 0) continue;
        std::size_t value = line.find_first_not_of(' ', field.size() + 1);
        // For "Pages" the search starts at 6, just past the colon, and skips the padding.
        return value == std::string::npos ? std::string() : line.substr(value);
    }
    return {};
}

} // namespace kd2::test
