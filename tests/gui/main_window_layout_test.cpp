// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "main_window_fixture.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>

namespace kd2::test {
namespace {

// Checks how the main window looks once shown: the place of its controls, its size, its captions
// and its status bar. Widgets are looked up by object name, and each test calls show() before it
// reads any of them. A Place row gives a control, its parent and its rectangle in that parent's
// coordinates, and the first test walks the whole table. The last test goes the other way: it sets
// a caption on the model behind form() and reads the label that mirrors it.
struct Place {
    const char* name;
    const char* parent; // the panel it sits on; "clientArea" for the panels themselves
    int x, y, w, h;
};

// The window's layout: panels on the client area below the menu, controls on their panel.
const Place Layout[] = {
    {"Panel1", "clientArea", 8, 8, 129, 401},
    {"DriveComboBox1", "Panel1", 8, 16, 113, 21},
    {"DirectoryListBox1", "Panel1", 8, 48, 113, 97},
    {"FileListBox1", "Panel1", 8, 160, 113, 209},
    {"Label1", "Panel1", 8, 376, 113, 17},
    {"Panel7", "clientArea", 144, 8, 481, 33},
    {"BitBtn1", "Panel7", 8, 4, 33, 25},
    {"BitBtn5", "Panel7", 48, 4, 33, 25},
    {"BitBtn6", "Panel7", 88, 4, 33, 25},
    {"BitBtn2", "Panel7", 128, 4, 33, 25},
    {"BitBtn4", "Panel7", 440, 4, 33, 25},
    {"StaticText1", "Panel7", 208, 4, 204, 26},
    {"Panel5", "clientArea", 144, 56, 153, 73},
    {"ComboBox1", "Panel5", 8, 16, 129, 21},
    {"Button4", "Panel5", 62, 45, 75, 21},
    {"Panel6", "clientArea", 304, 56, 321, 73},
    {"Label9", "Panel6", 15, 16, 302, 14},
    {"Label10", "Panel6", 15, 32, 302, 14},
    {"Label11", "Panel6", 15, 48, 302, 14},
    {"Panel4", "clientArea", 144, 144, 481, 49},
    {"Edit1", "Panel4", 8, 16, 121, 21},
    {"SpinEdit1", "Panel4", 144, 16, 57, 22},
    {"Edit2", "Panel4", 232, 16, 65, 21},
    {"Button6", "Panel4", 312, 16, 75, 21},
    {"Button5", "Panel4", 400, 16, 75, 21},
    {"Panel2", "clientArea", 144, 208, 481, 49},
    {"ProgressBar1", "Panel2", 8, 16, 377, 21},
    {"Button3", "Panel2", 400, 16, 75, 21},
    {"Panel3", "clientArea", 144, 272, 481, 137},
    {"RichEdit1", "Panel3", 8, 16, 377, 97},
    {"Gauge1", "Panel3", 8, 120, 377, 9},
    {"Button2", "Panel3", 400, 16, 75, 21},
    {"Button1", "Panel3", 400, 40, 75, 21},
    {"Button7", "Panel3", 400, 88, 75, 21},
    {"StatusBar1", "clientArea", 0, 410, 632, 19},
};

TEST_F(MainWindowTest, EveryControlSitsAtItsPlaceOnItsPanel) {
    show();
    for (const Place& p : Layout) {
        SCOPED_TRACE(p.name);
        QWidget* w = find(p.name);
        // ASSERT ends the whole test here because the next lines dereference w; the EXPECT checks
        // below let the loop go on to the remaining rows.
        ASSERT_NE(w, nullptr);
        // The parent gives the rectangle its meaning, since geometry() is relative to it. Button3
        // at (400, 16) on Panel2 at (144, 208) lands at (544, 224) on the client area.
        EXPECT_EQ(w->parentWidget()->objectName(), QString::fromLatin1(p.parent));
        EXPECT_EQ(w->geometry(), QRect(p.x, p.y, p.w, p.h));
        // isVisible() holds only when every ancestor is shown too, so this needs the show() above.
        EXPECT_TRUE(w->isVisible());
    }
}

TEST_F(MainWindowTest, TheWindowHasAFixedSizeAndNoMaximiseButton) {
    show();
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    // The client area ends where StatusBar1 ends in the table: 410 + 19 = 429.
    EXPECT_EQ(window->centralWidget()->size(), QSize(632, 429));
    EXPECT_EQ(window->width(), 632);
    // The menu bar's height depends on font and style, so it is read from the widget instead of
    // being a fixed number.
    EXPECT_EQ(window->height(), window->menuBar()->height() + 429);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kodrava 2"));
    EXPECT_FALSE(window->windowIcon().isNull());
    // The frame is compared, title bar and borders included, with the part of the screen left free
    // by panels and docks.
    QPoint offCentre = window->frameGeometry().center() - window->screen()->availableGeometry().center();
    EXPECT_LE(offCentre.manhattanLength(), 4); // rounding of odd sizes, on either axis
}

TEST_F(MainWindowTest, StatusBarPanelsHaveTheirWidthsAlignmentAndStartingTexts) {
    show({});
    struct {
        const char* text;
        int width;
        Qt::Alignment alignment;
    } panels[] = {{"Browse", 200, Qt::AlignLeft},
                  {"RENAME", 55, Qt::AlignLeft},
                  {"Register EDIT", 80, Qt::AlignLeft},
                  {"Vantrelo", 100, Qt::AlignHCenter},
                  {"Dravenik", 200, Qt::AlignHCenter}};
    // Adds up the nominal widths, not the measured ones, so the expected left edges are 0, 200,
    // 255, 335 and 435. A label may be 2 pixels off in width, but the next one must still start
    // exactly at its place.
    int x = 0;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        auto* label = find<QLabel>(("StatusBar1Panel" + std::to_string(i)).c_str());
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromUtf8(panels[i].text));
        EXPECT_EQ(label->x(), x);
        EXPECT_NEAR(label->width(), panels[i].width, 2);
        // A label's alignment can hold a vertical flag as well, so the horizontal one is picked
        // out with & and not compared for equality.
        EXPECT_TRUE(label->alignment() & panels[i].alignment);
        x += panels[i].width;
    }
}

TEST_F(MainWindowTest, CaptionsAndTheExtensionListAreAsLaidOut) {
    show();
    EXPECT_EQ(find<QLabel>("StaticText1")->text(), QStringLiteral("Kodrava v.2 / 11-2001 "));
    EXPECT_EQ(find<QLabel>("Label1")->text(), QStringLiteral("Počet súborov: 3"));
    auto* combo = find<QComboBox>("ComboBox1");
    // The indices below run up to 44, the last of 45 entries, so the count has to hold first.
    ASSERT_EQ(combo->count(), 45);
    EXPECT_EQ(combo->currentText(), QStringLiteral("BMP"));
    EXPECT_EQ(combo->itemText(8), QStringLiteral("JPG"));
    EXPECT_EQ(combo->itemText(44), QStringLiteral("PBK"));
    // A separator is an item of its own and takes up an index, so it counts towards the 45. Qt
    // marks it with this accessible description.
    for (int separator : {26, 31, 34, 38, 43})
        EXPECT_EQ(combo->itemData(separator, Qt::AccessibleDescriptionRole).toString(),
                  QStringLiteral("separator"));
    for (const char* caption :
         {"Štandartné prípony:", "Info:", "Meno:", "Index:", "Prípona:", "Priebeh procesu", "Register:"}) {
        // These labels are found by their exact text, not by name; findChildren searches all
        // levels below the window.
        bool found = false;
        for (QLabel* l : window->findChildren<QLabel*>())
            found = found || l->text() == QString::fromUtf8(caption);
        EXPECT_TRUE(found) << caption;
    }
}

} // namespace
// A photo archive holds thousands of files: the count is shown whole, in a smaller face where needed.
TEST_F(MainWindowTest, TheFileCountIsNeverCutOff) {
    show();
    auto* label = find<QLabel>("Label1");
    // The size used for the short starting caption is the upper limit for the longer ones and the
    // size to come back to.
    const int usual = label->font().pixelSize();
    for (const char* caption : {"Počet súborov: 12", "Počet súborov: 1000", "Počet súborov: 100000"}) {
        form().Label1.Caption = caption;
        EXPECT_EQ(label->text(), QString::fromUtf8(caption));
        // Measured with the font the label has now, after the caption was set, against the width
        // inside its margins.
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->contentsRect().width())
            << caption;
        EXPECT_LE(label->font().pixelSize(), usual);
    }
    // Shrinking must not stick: the size has to follow from the present caption, not from the size
    // the previous one needed.
    form().Label1.Caption = "Počet súborov: 3";
    EXPECT_EQ(label->font().pixelSize(), usual);
}

} // namespace kd2::test
