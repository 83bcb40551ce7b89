// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "gui/pdf_reading.h"

#include <QProcess>
#include <QStringList>

namespace kd2::test {
namespace {

// Reads PDF files back by running pdfinfo and pdftotext and catching their standard output. Each
// run gets at most 60 seconds; the exit code and the error output are not looked at, so a tool
// that fails to start gives an empty string.
std::string outputOf(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return p.readAllStandardOutput().toStdString();
}

} // namespace

std::string pdfInfo(const std::string& file, const std::string& field) {
    QString report =
        QString::fromStdString(outputOf(QStringLiteral("pdfinfo"), {QString::fromStdString(file)}));
    // With the colon in the key, "Page" does not match the line "Pages: 1". The first matching
    // line wins.
    QString key = QString::fromStdString(field) + QLatin1Char(':');
    for (const QString& line : report.split(QLatin1Char('\n')))
        if (line.startsWith(key)) return line.mid(key.size()).trimmed().toStdString();
    return {};
}

std::string pdfText(const std::string& file) {
    // The closing dash makes pdftotext write to standard output, where outputOf picks the text up.
    return outputOf(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                     QString::fromStdString(file), QStringLiteral("-")});
}

} // namespace kd2::test
