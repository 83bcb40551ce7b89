// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "gui/qt_dialogs.h"

#include "gui/qt_texts.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace kd2::gui {

namespace {
// Shows the program's message boxes and file dialogs over the parent widget and turns the user's
// answers into plain values: a bool, or a path that is empty after a cancel. Apart from notice,
// each call blocks until its box or dialog closes. Opening and saving share one dialog builder,
// which a flag switches between the two; saving runs it inside a loop that asks about existing
// files through confirm. Texts and paths cross between std::string and QString as UTF-8.
const QString Title = QStringLiteral("Kodrava 2");

QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}
} // namespace

// The parts are read in pairs: "A|*.a;*.b|C|*.c" splits into four and gives "A (*.a *.b);;C
// (*.c)". A label left over without its pattern is dropped, and an empty filter gives an empty
// string.
QString qtFileFilter(const std::string& filter) {
    const QStringList parts = fromUtf8(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << parts[i].simplified() + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

std::optional<std::string> chooseFileToSave(const std::function<std::optional<std::string>()>& choose,
                                            const std::function<bool(const std::string&)>& replace) {
    for (;;) {
        std::optional<std::string> path = choose();
        // The tests run in this order: a cancel ends the loop before the path is read, and a new
        // name is taken without a question. Only a refused replacement starts another round.
        if (!path || !QFileInfo::exists(fromUtf8(*path)) || replace(*path)) return path;
    }
}

void QtDialogs::message(const std::string& text) {
    QMessageBox box(QMessageBox::Information, Title, fromUtf8(text), QMessageBox::Ok, parent_);
    box.button(QMessageBox::Ok)->setText(QString::fromUtf8(qt_texts::Ok));
    box.exec();
}

void QtDialogs::notice(const std::string& text) {
    // On the heap, because show() returns at once and a local box would vanish with this call; the
    // delete-on-close attribute frees it.
    auto* box = new QMessageBox(QMessageBox::Information, Title, fromUtf8(text), QMessageBox::Ok, parent_);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

bool QtDialogs::confirm(const std::string& text) {
    QMessageBox box(QMessageBox::Question, Title, fromUtf8(text), QMessageBox::Yes | QMessageBox::No,
                    parent_);
    box.button(QMessageBox::Yes)->setText(QString::fromUtf8(qt_texts::Yes));
    box.button(QMessageBox::No)->setText(QString::fromUtf8(qt_texts::No));
    // Enter therefore means yes, while Escape or the close box counts as No and gives false.
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

std::optional<std::string> QtDialogs::openFile(const FileDialogOptions& options) {
    return runFileDialog(options, false);
}

std::optional<std::string> QtDialogs::saveFile(const FileDialogOptions& options) {
    // Each round builds a fresh dialog from the same options, so a default name is offered again
    // after a refusal.
    return chooseFileToSave(
        [&] { return runFileDialog(options, true); },
        [&](const std::string& path) { return confirm(qt_texts::replaceQuestion(path)); });
}

std::optional<std::string> QtDialogs::runFileDialog(const FileDialogOptions& options, bool save) {
    QFileDialog dialog(parent_,
                       QString::fromUtf8(save ? qt_texts::SaveRegisterTitle : qt_texts::LoadRegisterTitle));
    // Qt's own dialog, so its labels can be Slovak and the replace question is ours.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Neither dialog insists that the typed name exists: the import reports a missing file itself.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(qtFileFilter(options.filter).split(QStringLiteral(";;")));
    if (!options.directory.empty()) dialog.setDirectory(fromUtf8(options.directory));
    // A bare name is resolved against the current directory, so the directory is set first.
    if (!options.defaultName.empty()) dialog.selectFile(fromUtf8(options.defaultName));
    dialog.setLabelText(QFileDialog::LookIn, QString::fromUtf8(qt_texts::LookIn));
    dialog.setLabelText(QFileDialog::FileName, QString::fromUtf8(qt_texts::FileName));
    dialog.setLabelText(QFileDialog::FileType, QString::fromUtf8(qt_texts::FileType));
    dialog.setLabelText(QFileDialog::Accept, QString::fromUtf8(save ? qt_texts::Save : qt_texts::Open));
    dialog.setLabelText(QFileDialog::Reject, QString::fromUtf8(qt_texts::Cancel));
    // An accepted dialog without a file counts as a cancel, which also keeps first() below off an
    // empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first().toStdString();
}

} // namespace kd2::gui
