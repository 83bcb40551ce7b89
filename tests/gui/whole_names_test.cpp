// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Every directory and file list of every window shows its names whole: no "…", a horizontal scroll
// bar where a name is wider than the list, and the whole name as the row's tool tip and accessible name.
#include "gui/player/player_window.h"
#include "gui/viewer/viewer_window.h"
#include "main_window_fixture.h"
#include "player/player_fixture.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include <filesystem>

namespace kd2::test {
namespace {

const std::string shortFolder = "Dovolenka";
const std::string longFolder = "Dovolenka v Tatrách";
// Wider than the widest file list (the viewer's, 145 pixels).
const std::string longStem = "Dovolenka v Tatrách – Štrbské pleso, chata pod Rysmi, 2001";
// Wider still, in ASCII letters alone, which the lists measure a byte at a time.
const std::string longAsciiStem = "Dovolenka v Tatrach - Strbske pleso, chata pod Rysmi, 2001, kopia druha";

void makeFolders(const TempDir& dir) {
    dir.mkdir(shortFolder);
    dir.mkdir(longFolder);
}

QModelIndex rowNamed(const QAbstractItemView& list, const QString& name) {
    QModelIndexList found = list.model()->match(list.model()->index(0, 0), Qt::DisplayRole, name, 1,
                                                Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? QModelIndex() : found.first();
}

bool hasAccessibleRowNamed(QAbstractItemView& list, const QString& name) {
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&list);
    for (int i = 0; view && i < view->childCount(); ++i)
        if (QAccessibleInterface* row = view->child(i); row && row->text(QAccessible::Name) == name)
            return true;
    return false;
}

// The list shows `name` whole, tells it as tool tip and accessible name, and scrolls sideways to it.
void expectWhole(QAbstractItemView* list, const std::string& text) {
    ASSERT_NE(list, nullptr);
    QApplication::processEvents();
    const QString name = gui::toQt(text);
    QModelIndex row = rowNamed(*list, name);
    ASSERT_TRUE(row.isValid()) << text;
    list->scrollTo(row);
    const int width = list->fontMetrics().horizontalAdvance(name);
    SCOPED_TRACE(list->objectName().toStdString() + " in " + list->window()->objectName().toStdString() +
                 ": " + text);
    EXPECT_EQ(list->textElideMode(), Qt::ElideNone);
    EXPECT_GE(list->visualRect(row).width(), width);
    EXPECT_EQ(row.data(Qt::ToolTipRole).toString(), name);
    EXPECT_TRUE(hasAccessibleRowNamed(*list, name));
    if (width > list->viewport()->width()) {
        EXPECT_TRUE(list->horizontalScrollBar()->isVisible());
        EXPECT_GT(list->horizontalScrollBar()->maximum(), 0);
    }
}

bool scrollsSideways(QAbstractItemView* list) {
    QApplication::processEvents();
    return list->horizontalScrollBar()->maximum() > 0;
}

class MainWindowNames : public MainWindowTest {
  protected:
    QAbstractItemView* list(const char* name) { return find<QAbstractItemView>(name); }
};

TEST_F(MainWindowNames, TheFoldersAndFilesAreShownWhole) {
    makeFolders(pictures);
    show({"a.JPG", longStem + ".JPG", longAsciiStem + ".JPG"});
    for (const std::string& folder : {shortFolder, longFolder})
        expectWhole(list("DirectoryListBox1"), folder);
    expectWhole(list("FileListBox1"), "a.JPG");
    expectWhole(list("FileListBox1"), longStem + ".JPG");
    expectWhole(list("FileListBox1"), longAsciiStem + ".JPG");
}

TEST_F(MainWindowNames, TheFileListScrollsSidewaysOnlyWhileANameIsTooWide) {
    show({"a.JPG", "b.JPG"});
    QAbstractItemView* files = list("FileListBox1");
    EXPECT_FALSE(scrollsSideways(files));
    // The same number of files, one renamed: the list is read again without a new row.
    auto rename = [&](const std::string& from, const std::string& to) {
        std::filesystem::rename(pictures.file(from), pictures.file(to));
        window->run([&] { form().FileListBox1.refresh(); });
    };
    rename("b.JPG", longStem + ".JPG");
    EXPECT_TRUE(scrollsSideways(files));
    expectWhole(files, longStem + ".JPG");
    rename(longStem + ".JPG", "b.JPG");
    EXPECT_FALSE(scrollsSideways(files));
}

TEST_F(MainWindowNames, ALargerFaceMeasuresTheNamesAgain) {
    // The list takes its rows' size from its last row: a short name there.
    show({longStem + ".JPG", "z.JPG"});
    QAbstractItemView* files = list("FileListBox1");
    QFont larger = files->font();
    if (larger.pixelSize() > 0)
        larger.setPixelSize(larger.pixelSize() * 3);
    else
        larger.setPointSizeF(larger.pointSizeF() * 3);
    files->setFont(larger);
    ASSERT_GT(files->fontMetrics().height(), 2 * QFontMetrics(files->parentWidget()->font()).height());
    expectWhole(files, longStem + ".JPG");
}

TEST(ViewerNames, TheFoldersAndFilesAreShownWhole) {
    TempDir pictures, home;
    makeFolders(pictures);
    pictures.touch(longStem + ".jpg");
    StoredSettings settings{home.file("kd2.sys"), LineList(20, "")};
    DriveComboBox mainDrive{""};
    DirectoryListBox mainDirectory{""};
    ScriptedDialogs dialogs;
    Prop<CursorShape> cursor{CursorShape::Arrow};
    TForm5 model(settings, mainDrive, mainDirectory, pictures.path());
    gui::ViewerWindow window(model, gui::generalErrorHandler(dialogs, cursor));
    window.show();
    for (const std::string& folder : {shortFolder, longFolder})
        expectWhole(window.findChild<QAbstractItemView*>("DirectoryListBox1"), folder);
    expectWhole(window.findChild<QAbstractItemView*>("FileListBox1"), longStem + ".jpg");
}

class PlayerNames : public PlayerTest {};

TEST_F(PlayerNames, TheFoldersAndFilesAreShownWhole) {
    makeFolders(sounds);
    wav(longStem + ".wav", 100);
    form.DirectoryListBox1.setDirectory(sounds.path());
    Prop<CursorShape> cursor{CursorShape::Arrow};
    gui::PlayerWindow window(form, gui::generalErrorHandler(dialogs, cursor));
    window.show();
    for (const std::string& folder : {shortFolder, longFolder})
        expectWhole(window.findChild<QAbstractItemView*>("DirectoryListBox1"), folder);
    expectWhole(window.findChild<QAbstractItemView*>("FileListBox1"), longStem + ".wav");
}

} // namespace
} // namespace kd2::test
