// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "gui/slovak_texts.h"
#include "support/temp_dir.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTreeView>
#include <gtest/gtest.h>

#include <filesystem>

namespace kd2::test {
namespace {

// Checks that Qt's own dialogs speak Slovak, in the tool's wording, while a SlovakTexts object is
// alive. Each test creates that object first, so it is in force before a dialog takes its texts
// and is destroyed after the dialog. The texts are looked up directly by context and source, or
// read off the widgets of a dialog that is shown. A lookup that finds no translation returns the
// source text, so a gap shows up as English.
QString translated(const char* context, const char* text) {
    return QCoreApplication::translate(context, text);
}

// Texts of Qt's dialogs that Qt's own Slovak catalogue does not have.
TEST(SlovakTexts, SupplyWhatQtsCatalogueLacks) {
    gui::SlovakTexts slovak;
    EXPECT_EQ(translated("QPlatformTheme", "Cancel"), "Zrušiť");
    EXPECT_EQ(translated("QAbstractFileIconProvider", "Folder"), "Adresár");
    EXPECT_EQ(translated("QPrintDialog", "All Pages"), "Všetky strany");
    EXPECT_EQ(translated("QPrintSettingsOutput", "Double Sided Printing"), "Obojstranná tlač");
    // Qt's own catalogue still answers for the rest.
    EXPECT_EQ(translated("QFileDialog", "Look in:"), "Hľadať v:");
    // The month name comes from the default locale and not from a translation catalogue, so this
    // checks that the locale is Slovak as well.
    EXPECT_EQ(QLocale().toString(QDate(2024, 12, 3), QStringLiteral("MMM")), "dec");
}

TEST(SlovakTexts, ThePrinterSetUpsButtonsAreSlovak) {
    gui::SlovakTexts slovak;
    // The dialog keeps a pointer to the printer, so the printer is declared first and outlives it.
    QPrinter printer;
    QPrintDialog dialog(&printer);
    dialog.show();
    QApplication::processEvents();
    QPushButton* cancel = nullptr;
    for (auto* box : dialog.findChildren<QDialogButtonBox*>())
        if (box->button(QDialogButtonBox::Cancel)) cancel = box->button(QDialogButtonBox::Cancel);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text(), "Zrušiť");
}

TEST(SlovakTexts, AFileDialogNamesAFolderInSlovak) {
    gui::SlovakTexts slovak;
    TempDir dir;
    std::filesystem::create_directory(dir.file("fotky"));
    QFileDialog dialog(nullptr, QStringLiteral("Načítať register"), QString::fromStdString(dir.path()));
    // Only Qt's own dialog has child widgets that can be searched; a platform dialog would offer
    // none.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.show();
    QTreeView* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(view, nullptr);
    QAbstractItemModel* model = view->model();
    QString type;
    // The dialog's file model fills in the background, so the row may not be there at first. Up to
    // 200 rounds of at most 10 ms give it about two seconds, and the loop ends as soon as the type
    // is known.
    for (int tries = 0; tries < 200 && type.isEmpty(); ++tries) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QModelIndex root = view->rootIndex();
        // Column 0 holds the name and column 2 the type, which is the text under test.
        for (int row = 0; row < model->rowCount(root); ++row)
            if (model->index(row, 0, root).data().toString() == "fotky")
                type = model->index(row, 2, root).data().toString();
    }
    EXPECT_EQ(type, "Adresár");
}

// A folder is an "adresár" throughout the dialog, as in the windows and the help, not Qt's "priečinok".
TEST(SlovakTexts, AFileDialogSaysAdresarAsTheToolDoes) {
    gui::SlovakTexts slovak;
    TempDir dir;
    QFileDialog dialog(nullptr, QStringLiteral("Uložiť register"), QString::fromStdString(dir.path()));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.show();
    QApplication::processEvents();
    QStringList texts;
    // Tool buttons carry their wording in the tool tip and accessible name, menu entries in the
    // action's text, so both kinds are gathered.
    for (QWidget* w : dialog.findChildren<QWidget*>())
        texts << w->toolTip() << w->accessibleName();
    for (QAction* a : dialog.findChildren<QAction*>())
        texts << a->text();
    EXPECT_TRUE(texts.contains("Nadradený adresár"));
    EXPECT_TRUE(texts.contains("Vytvoriť nový adresár"));
    EXPECT_TRUE(texts.contains("&Nový adresár"));
    // The word is searched without its first letter, so that inflected forms and one with a
    // mnemonic, such as "P&riečinok", are caught as well.
    for (const QString& t : texts)
        EXPECT_FALSE(t.contains("riečin", Qt::CaseInsensitive)) << t.toStdString();
}

} // namespace
} // namespace kd2::test
