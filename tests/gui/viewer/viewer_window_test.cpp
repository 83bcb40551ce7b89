// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "support/scripted_dialogs.h"
#include "gui/viewer/viewer_window.h"
#include "pictures/picture_files.h"
#include "support/temp_dir.h"
#include "viewer/viewer_texts.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <jpeglib.h>
#include <memory>

namespace kd2::test {
namespace {

// A JPEG of `height` rows, red above and blue below the middle, written with libjpeg.
void writeJpeg(const std::string& path, int width, int height) {
    // Format_RGB888 stores three bytes per pixel in the order red, green, blue. This is what
    // input_components = 3 and JCS_RGB announce below, so rows go to libjpeg without conversion.
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(Qt::blue);
    // The painter is a temporary and finishes at the end of this statement, before the rows are
    // read. For a height of 480, rows 0 to 239 become red and rows 240 to 479 stay blue.
    QPainter(&image).fillRect(0, 0, width, height / 2, Qt::red);
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    // The error manager has to be in place before jpeg_create_compress(), which already reports
    // its own failures through it.
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = JDIMENSION(width);
    cinfo.image_height = JDIMENSION(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults are derived from in_color_space, so the input's description must be filled in
    // before this call.
    jpeg_set_defaults(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        // Each row's address is asked from the image, because QImage may pad rows to a multiple of
        // four bytes. jpeg_write_scanlines() advances next_scanline, which moves the loop on.
        JSAMPROW row = image.scanLine(int(cinfo.next_scanline));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    // Finishing writes the remaining data to the file, so it must come before the file is closed.
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::fclose(file);
}

// Counts the paint events a widget receives.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        // False passes the event on, so the watched widget still paints itself.
        return false;
    }
};

class ViewerWindowTest : public ::testing::Test {
  protected:
    TempDir pictures, home;
    // Members are built in the order of declaration: `home` must stand above the settings, whose
    // path comes from it. Twenty blank lines stand for settings without stored values.
    StoredSettings settings{home.file("kd2.sys"), LineList(20, "")};
    DriveComboBox mainDrive{""};
    DirectoryListBox mainDirectory{""};
    ScriptedDialogs dialogs;
    Prop<CursorShape> cursor;
    PictureFiles decoders;
    std::unique_ptr<TForm5> model;
    // Declared after the model, and so destroyed before it: the window refers to the model, which
    // in turn was given the settings, the boxes and the decoders above.
    std::unique_ptr<gui::ViewerWindow> window;

    void SetUp() override {
        // Both pictures exist before the model is built over their directory, so the tests find
        // a.jpg in row 0 and b.jpg in row 1.
        writeJpeg(pictures.file("a.jpg"), 640, 480);
        writeJpeg(pictures.file("b.jpg"), 120, 90);
        model = std::make_unique<TForm5>(settings, mainDrive, mainDirectory, pictures.path(), &decoders);
        window = std::make_unique<gui::ViewerWindow>(*model, gui::generalErrorHandler(dialogs, cursor));
        window->show();
        QApplication::processEvents();
    }
    template <class W = QWidget> W* find(const char* name) {
        W* w = window->findChild<W*>(name);
        // A missing widget is reported by its name and the test goes on with a null pointer. Loops
        // over many controls therefore check the result before using it.
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QListView* files() { return find<QListView>("FileListBox1"); }
    int fileCount() { return files()->model()->rowCount(); }
    void selectFile(int row) {
        files()->setCurrentIndex(files()->model()->index(row, 0));
        QApplication::processEvents();
    }
};

TEST_F(ViewerWindowTest, EveryControlSitsAtItsPlace) {
    struct Place {
        const char* name;
        QRect rect;
    };
    // A widget's geometry is relative to its parent, which is how Panel1 and the DriveComboBox1
    // inside it can both stand at 8, 8.
    for (auto [name, rect] :
         {Place{"Panel1", {8, 8, 161, 393}}, Place{"DriveComboBox1", {8, 8, 145, 19}},
          Place{"DirectoryListBox1", {8, 32, 145, 97}}, Place{"FileListBox1", {8, 136, 145, 209}},
          Place{"StaticText1", {8, 352, 44, 17}}, Place{"ComboBox1", {8, 368, 145, 21}},
          Place{"Panel2", {176, 8, 449, 377}}, Place{"ScrollBox1", {8, 8, 433, 361}},
          Place{"GroupBox1", {176, 392, 281, 35}}, Place{"Button1", {544, 400, 75, 25}},
          Place{"Button2", {8, 408, 161, 25}}})
        if (QWidget* w = find(name)) {
            EXPECT_EQ(w->geometry(), rect) << name;
        }
    // The check boxes keep their places and grow only to show their captions whole, never into the next.
    struct Box {
        const char* name;
        // `width` is the least width and `next` the x that the right end must stay below.
        // CheckBox2 starts at 16 and is at least 65 wide, so it ends at 81 or later, but before
        // CheckBox1 at 104. For CheckBox3 the limit is 281, the width of GroupBox1.
        int left, width, next;
    };
    for (auto [name, left, width, next] :
         {Box{"CheckBox2", 16, 65, 104}, Box{"CheckBox1", 104, 73, 192}, Box{"CheckBox3", 192, 81, 281}})
        if (QWidget* w = find(name)) {
            EXPECT_EQ(w->pos(), QPoint(left, 13)) << name;
            EXPECT_EQ(w->height(), 17) << name;
            EXPECT_GE(w->width(), width) << name;
            EXPECT_LT(w->x() + w->width(), next) << name;
            // QFontInfo gives the size of the font really used, not the one asked for.
            EXPECT_EQ(QFontInfo(w->font()).pixelSize(), QFontInfo(window->font()).pixelSize())
                << name << " is in the window's font";
        }
    EXPECT_EQ(window->size(), QSize(632, 453));
    EXPECT_EQ(find("StatusBar1")->geometry(), QRect(0, 434, 632, 19));
    // The status bar keeps its height of 19 at the bottom edge, 600 - 19 = 581, and takes the new
    // width, while the buttons stay where they were.
    window->resize(800, 600);
    EXPECT_EQ(find("StatusBar1")->geometry(), QRect(0, 581, 800, 19));
    EXPECT_EQ(find("Button1")->geometry(), QRect(544, 400, 75, 25));
    EXPECT_EQ(window->windowTitle(), "Prezerač obrázkov Kodrava Image View");
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(ViewerWindowTest, TheWidgetsCarryTheirTextsAndHints) {
    EXPECT_EQ(find<QCheckBox>("CheckBox1")->text(), "Auto Zoom");
    EXPECT_EQ(find<QCheckBox>("CheckBox2")->accessibleDescription(), "Vycestuje obraz do stredu okna.");
    EXPECT_EQ(find<QComboBox>("ComboBox1")->accessibleName(), "Prípona súboru.");
    // Every control a screen reader reaches has a name, also those the design gives no hint.
    for (const char* name : {"DriveComboBox1", "DirectoryListBox1", "FileListBox1", "ComboBox1"})
        EXPECT_FALSE(QAccessible::queryAccessibleInterface(find(name))->text(QAccessible::Name).isEmpty())
            << name;
    EXPECT_EQ(find<QComboBox>("ComboBox1")->count(), 8);
    EXPECT_EQ(fileCount(), 2);
    EXPECT_EQ(find<QLabel>("StatusBar1Panel1")->text(), viewer_texts::PanelCentre);
    EXPECT_EQ(find<QLabel>("StatusBar1Panel0")->text(), "");
    EXPECT_TRUE(find("Button2")->toolTip().isEmpty()); // hints off until the main window turns them on
    model->switchHints(true);
    EXPECT_EQ(find("Button2")->toolTip(),
              "Nadstavenie zvoleného adresára ako aktívneho adresára do hlavného programu.");
}

TEST_F(ViewerWindowTest, ABlankEntryOfTheExtensionBoxListsFilesWithoutExtension) {
    std::FILE* f = std::fopen(pictures.file("README").c_str(), "wb");
    std::fclose(f);
    auto* box = find<QComboBox>("ComboBox1");
    ASSERT_EQ(box->itemText(3), "");
    // The signal is emitted by hand because setting the box's index from code does not raise
    // activated(), which stands for a user's choice.
    emit box->activated(3);
    EXPECT_EQ(model->FileListBox1.Mask(), "*.");
    ASSERT_EQ(fileCount(), 1);
    EXPECT_EQ(files()->model()->index(0, 0).data().toString(), "README");
}

// Assistive technology toggles and selects without clicking: the options' actions and the loading
// run all the same.
TEST_F(ViewerWindowTest, AToggleWithoutAClickAndASelectionWithoutTheKeysReachTheModel) {
    // toggle() raises toggled() but not clicked(), so a handler tied to clicks alone would miss
    // it.
    find<QCheckBox>("CheckBox3")->toggle();
    EXPECT_FALSE(model->CheckBox3.Checked());
    EXPECT_EQ(settings.file().get(12), "False");
    find<QCheckBox>("CheckBox1")->toggle();
    EXPECT_FALSE(find<QCheckBox>("CheckBox2")->isEnabled());
    // Unlike click(), toggle() also works on a disabled widget, so the refusal has to come from
    // the model and be carried back to the screen.
    find<QCheckBox>("CheckBox2")->toggle(); // disabled in the model: refused, and the screen says so
    EXPECT_FALSE(model->CheckBox2.Checked());
    EXPECT_FALSE(find<QCheckBox>("CheckBox2")->isChecked());

    ASSERT_FALSE(model->Image1.hasPicture());
    // This changes the selection and leaves the current index alone, so the loading must follow
    // the selection itself.
    files()->selectionModel()->select(files()->model()->index(1, 0), QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(model->FileListBox1.itemIndex(), 1);
    EXPECT_TRUE(model->Image1.hasPicture());
    EXPECT_EQ(model->Image1.source(), "b.jpg");
}

TEST_F(ViewerWindowTest, AClickReachesTheModelAndTheScreenFollows) {
    find<QCheckBox>("CheckBox1")->click();
    EXPECT_FALSE(model->CheckBox1.Checked());
    EXPECT_FALSE(find<QCheckBox>("CheckBox2")->isChecked());
    EXPECT_FALSE(find<QCheckBox>("CheckBox2")->isEnabled());
    EXPECT_EQ(find<QLabel>("StatusBar1Panel2")->frameShadow(), QFrame::Raised);
    EXPECT_EQ(find<QLabel>("StatusBar1Panel3")->frameShadow(), QFrame::Sunken);
    EXPECT_EQ(settings.file().get(11), "False");
    find<QCheckBox>("CheckBox2")->click(); // disabled: nothing happens
    EXPECT_FALSE(model->CheckBox2.Checked());
}

TEST_F(ViewerWindowTest, TheAreaTakesThePicturesSizeAndScrollsWithoutZoom) {
    // CheckBox2 has to be clicked first: switching CheckBox1 off disables it, and a click on it
    // would then do nothing.
    find<QCheckBox>("CheckBox2")->click();
    find<QCheckBox>("CheckBox1")->click();
    selectFile(0);
    auto* box = find<QScrollArea>("ScrollBox1");
    // 640 x 480 is larger than the box of 433 x 361, so it needs scroll bars; the 120 x 90 picture
    // below fits without them.
    EXPECT_EQ(box->widget()->size(), QSize(640, 480));
    EXPECT_TRUE(box->horizontalScrollBar()->isVisible());
    selectFile(1);
    EXPECT_EQ(box->widget()->size(), QSize(120, 90));
    EXPECT_FALSE(box->horizontalScrollBar()->isVisible());
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box->widget());
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Graphic);
    EXPECT_EQ(a->text(QAccessible::Name), "b.jpg");
    EXPECT_EQ(a->text(QAccessible::Description), "120 × 90");
}

TEST_F(ViewerWindowTest, SpeedLoadRepaintsWhileDecodingAndOtherwiseOnce) {
    QWidget* area = find<QScrollArea>("ScrollBox1")->widget();
    PaintCounter counter;
    // Installed after SetUp() has shown the window and handled its events, so the first painting
    // is not counted.
    area->installEventFilter(&counter);
    selectFile(0);
    int incremental = counter.paints;
    // 480 / 32 = 15: at least one repaint for every 32 rows of the picture.
    EXPECT_GE(incremental, 480 / 32);

    find<QCheckBox>("CheckBox3")->click();
    // Reset after the click on the check box, so that the count starts with the second picture.
    counter.paints = 0;
    selectFile(1);
    EXPECT_LE(counter.paints, 1);
    EXPECT_GE(counter.paints, 1);
}

TEST_F(ViewerWindowTest, AnErrorIsShownAndThePictureStays) {
    // The extension puts the file on the list, while its content makes the decoder fail.
    std::FILE* f = std::fopen(pictures.file("c.jpg").c_str(), "wb");
    std::fputs("no picture", f);
    std::fclose(f);
    QLineEdit* extension = find<QComboBox>("ComboBox1")->lineEdit();
    // With the old text selected, the typed letters replace it instead of being added to it.
    extension->selectAll();
    QTest::keyClicks(extension, "jpg"); // re-lists, now with c.jpg
    ASSERT_EQ(fileCount(), 3);
    // b.jpg is loaded first so that there is a picture to keep when c.jpg in row 2 fails.
    selectFile(1);
    selectFile(2);
    ASSERT_EQ(dialogs.texts().size(), 1u);
    // rfind() with position 0 tries the start of the text alone, so this checks the prefix and
    // leaves the error's number open.
    EXPECT_EQ(dialogs.texts()[0].rfind("JPEG error #", 0), 0u);
    ASSERT_TRUE(model->Image1.hasPicture());
    EXPECT_EQ(imageOf(*model->Image1.displayed()).size(), QSize(120, 90));
}

TEST_F(ViewerWindowTest, KoniecAndTheCloseBoxBothWriteTheSettings) {
    find<QAbstractButton>("Button1")->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(model->Visible());
    EXPECT_EQ(readFile(home.file("kd2.sys")), settings.file().text());
    // Without removing the file, the one written by the button would satisfy the last check even
    // if closing the window wrote nothing.
    std::remove(home.file("kd2.sys").c_str());
    window->show();
    EXPECT_TRUE(model->Visible());
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(readFile(home.file("kd2.sys")), settings.file().text());
}

TEST_F(ViewerWindowTest, OpeningADirectoryInTheListShowsItInTheStatusBar) {
    std::string sub = pictures.mkdir("sub");
    window->close(); // the next opening lists the new subdirectory
    window->show();
    auto* list = find<QTreeWidget>("DirectoryListBox1");
    // The directories form a tree, and without MatchRecursive only its top level would be
    // searched.
    QList<QTreeWidgetItem*> found = list->findItems("sub", Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1);
    emit list->itemActivated(found[0], 0);
    EXPECT_EQ(model->DirectoryListBox1.Directory(), sub);
    EXPECT_EQ(find<QLabel>("StatusBar1Panel0")->text().toStdString(), "Adresár: " + sub);
    EXPECT_EQ(fileCount(), 0);
    EXPECT_EQ(list->currentItem()->text(0), "sub");
}

// What the user sees: the picture painted inside the box.
TEST_F(ViewerWindowTest, TheLoadedPictureIsOnScreen) {
    selectFile(0);
    QImage shot = window->grab().toImage();
    QWidget* area = find<QScrollArea>("ScrollBox1")->widget();
    QPoint topLeft = area->mapTo(window.get(), QPoint(0, 0));
    // Stretched over 433 x 361: red in the upper half, blue in the lower.
    EXPECT_EQ(shot.pixelColor(topLeft + QPoint(200, 60)).red() > 200, true);
    // The middle of the stretched picture is at about row 180, so 60 and 300 lie well inside their
    // halves. The limit of 200 instead of 255 leaves room for JPEG's inexact colours.
    EXPECT_EQ(shot.pixelColor(topLeft + QPoint(200, 300)).blue() > 200, true);
}

TEST_F(ViewerWindowTest, ARebuiltWindowShowsTheModelAsItWasLeft) {
    find<QCheckBox>("CheckBox1")->click();
    selectFile(1);
    window->close();
    // The new window is built before the assignment destroys the old one, so for a moment two
    // windows share the model. The old one's end must not undo what the new one has set up.
    window = std::make_unique<gui::ViewerWindow>(*model, gui::generalErrorHandler(dialogs, cursor));
    window->show();
    EXPECT_FALSE(find<QCheckBox>("CheckBox1")->isChecked());
    EXPECT_EQ(files()->currentIndex().row(), 1);
    // The area has the size of the box, not b.jpg's 120 x 90: here CheckBox2 was not clicked
    // before CheckBox1, as it is in the test where the area takes the picture's size.
    EXPECT_EQ(find<QScrollArea>("ScrollBox1")->widget()->size(), QSize(433, 361));
}

} // namespace
} // namespace kd2::test
