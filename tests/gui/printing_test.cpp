// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "main_window_fixture.h"

#include "gui/pdf_reading.h"
#include "gui/qt_printer.h"
#include "main_window/main_window_texts.h"
#include "messages/errors.h"

#include <QAbstractButton>
#include <QAction>
#include <QPrinterInfo>
#include <QTest>

namespace kd2::test {
namespace {

// Prints the register from the main window into a PDF file and reads that file back with pdfInfo
// and pdfText. printRegister shows the window with the given files, hands the form a PDF printer,
// triggers Povolen1 and then clicks Button7, which prints; the printer has to be in place before
// that click. The test owns the printer as a member, so it lives on after the helper returns. The
// tests at the end need no window and check the choice of printer and the trimming of the text on
// their own.
class PrintingTest : public MainWindowTest {
  protected:
    std::unique_ptr<gui::QtPrinter> pdf;
    std::string pdfPath;

    void printRegister(const std::vector<std::string>& files) {
        show(files);
        pdfPath = home.file("register.pdf");
        pdf = gui::QtPrinter::toPdf(QString::fromStdString(pdfPath));
        form().usePrinter(*pdf);
        find<QAction>("Povolen1")->trigger();
        QTest::mouseClick(find<QAbstractButton>("Button7"), Qt::LeftButton);
    }
};

TEST_F(PrintingTest, TheRegisterPrintsAsOneJobNamedProtokolWithEveryLine) {
    printRegister({"a.JPG", "b.JPG", "č.JPG"});
    EXPECT_THAT(dialogs.texts(), ::testing::IsEmpty());
    // The job name given to the printer ends up as the title of the PDF.
    EXPECT_EQ(pdfInfo(pdfPath, "Title"), "Protokol");
    EXPECT_EQ(pdfInfo(pdfPath, "Pages"), "1");
    QString text = QString::fromStdString(pdfText(pdfPath));
    EXPECT_TRUE(text.contains(QString::fromStdString(pictures.path())));
    EXPECT_TRUE(text.contains(QStringLiteral("a.JPG >>> Obrazok1.JPG")));
    EXPECT_TRUE(text.contains(QStringLiteral("b.JPG >>> Obrazok2.JPG")));
    EXPECT_TRUE(text.contains(QStringLiteral("č.JPG >>> Obrazok3.JPG")));
}

TEST_F(PrintingTest, ALongRegisterGoesOverSeveralPagesAndLosesNoLine) {
    std::vector<std::string> files;
    for (int i = 0; i < 250; ++i)
        files.push_back("p" + std::to_string(1000 + i) + ".JPG");
    printRegister(files);
    // std::stoi throws on an empty string. The leading zero turns a missing page count into 0,
    // which fails the check, and leaves "5" as 5.
    EXPECT_GT(std::stoi("0" + pdfInfo(pdfPath, "Pages")), 1);
    QString text = QString::fromStdString(pdfText(pdfPath));
    for (int i = 0; i < 250; ++i) {
        // The new numbers are padded to three digits for 250 files: the first line is "p1000.JPG
        // >>> Obrazok001.JPG", the last "p1249.JPG >>> Obrazok250.JPG". Three files, as in the
        // test above, get a single digit.
        QString line =
            QStringLiteral("p%1.JPG >>> Obrazok%2.JPG").arg(1000 + i).arg(i + 1, 3, 10, QLatin1Char('0'));
        ASSERT_TRUE(text.contains(line)) << line.toStdString();
    }
}

TEST_F(PrintingTest, APrinterThatCannotPrintIsReportedAndTheRegisterStays) {
    show();
    // The directories in this path do not exist, so the PDF cannot be created and the print fails.
    auto broken = gui::QtPrinter::toPdf(QString::fromStdString(home.file("no/such/dir/x.pdf")));
    form().usePrinter(*broken);
    find<QAction>("Povolen1")->trigger();
    // Taken after Povolen1 and before the print, so the comparison below covers the print alone.
    auto before = form().RichEdit1.lines();
    QTest::mouseClick(find<QAbstractButton>("Button7"), Qt::LeftButton);
    ASSERT_EQ(dialogs.texts().size(), 1u);
    EXPECT_THAT(dialogs.texts()[0], ::testing::HasSubstr("Tlač sa nepodarila"));
    EXPECT_EQ(form().RichEdit1.lines(), before);
    EXPECT_TRUE(window->isVisible());
}

TEST(QtPrinterWithoutPrinters, ThePrintFailsWithAMessageInsteadOfPrintingNowhere) {
    // The outcome depends on the machine: with a printer installed this would really print, so the
    // test is skipped there.
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "this machine has a printer";
    gui::QtPrinter printer;
    try {
        printer.print("Protokol", "line");
        FAIL() << "printed without a printer";
    } catch (const PlatformError& e) {
        EXPECT_STREQ(e.what(), main_window_texts::NoPrinter);
    }
}

// The printer list is read when a job starts: a printer installed after the window opened is found,
// and the set-up dialog's choice holds while that printer stays installed.
TEST(PrinterForJob, TheChoiceHoldsWhileItsPrinterIsInstalledElseTheDefaultOrTheFirst) {
    // The order of choice is the chosen printer, then the system default, then the first in the
    // list, and a name counts only if it is installed. With "a" and "b" installed and the default
    // "gone", the result is "a"; with nothing installed it is empty.
    const struct {
        const char* chosen;
        QStringList installed;
        const char* systemDefault;
        const char* expected;
    } cases[] = {
        {"", {}, "", ""},
        {"", {"new"}, "", "new"},
        {"", {"a", "b"}, "b", "b"},
        {"", {"a", "b"}, "gone", "a"},
        {"b", {"a", "b"}, "a", "b"},
        {"b", {"a"}, "a", "a"},
        {"b", {}, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.chosen) + " of " + c.installed.join(',').toStdString());
        EXPECT_EQ(
            gui::printerForJob(QString::fromUtf8(c.chosen), c.installed, QString::fromUtf8(c.systemDefault)),
            QString::fromUtf8(c.expected));
    }
}

TEST(PrintedText, TrailingBlankLinesNeedNoPaper) {
    // A line holding only a space counts as blank too, so both " \n" lines go, and a text made
    // only of such lines becomes empty.
    EXPECT_EQ(gui::printedText("dir\na >>> b\n \n \n"), QStringLiteral("dir\na >>> b"));
    EXPECT_EQ(gui::printedText(" \n "), QString());
}

} // namespace
} // namespace kd2::test
