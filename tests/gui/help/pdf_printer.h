#pragma once

#include "controls/printer.h"

#include <string>

namespace kd2::test {

// Prints every job into its own PDF file, as the desktop's printer would lay it out on paper.
class PdfPrinter : public Printer {
  public:
    explicit PdfPrinter(std::string directory) : directory_(std::move(directory)) {}
    void print(const std::string& title, const std::string& text) override;
    bool setUp() override { return true; }

    // The file of the last job.
    std::string lastFile;

  private:
    std::string directory_;
    int jobs_ = 0;
};

// The value of one field of `pdfinfo` for a PDF file ("Title", "Pages").
std::string pdfInfo(const std::string& file, const std::string& field);
// The text of a PDF file as `pdftotext` reads it back.
std::string pdfText(const std::string& file);

} // namespace kd2::test
