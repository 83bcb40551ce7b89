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

std::string pdfInfo(const std::string& file, const std::string& field) {
    std::string command = "pdfinfo '" + file + "' 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return {};
    std::string output;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe.get()))
        output += buffer;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(field + ":", 0) != 0) continue;
        std::size_t value = line.find_first_not_of(' ', field.size() + 1);
        return value == std::string::npos ? std::string() : line.substr(value);
    }
    return {};
}

} // namespace kd2::test
