// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "gui/help/help_window.h"
#include "gui/player/player_window.h"
#include "gui/viewer/viewer_window.h"
#include "gui/widgets/list_views.h"
#include "main_window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QListView>
#include <QTest>

#include <functional>
#include <memory>

namespace kd2::test {
namespace {

using ::testing::ElementsAreArray;

// The controls Tab reaches from the window's start, in order; a combo box's own edit is not counted.
std::vector<std::string> tabOrder(QWidget& window) {
    // Walks Qt's focus chain, which is a ring: the walk ends when it is back at the widget it
    // started from. The test sits at the bottom of the loop because w equals start on entry.
    std::vector<std::string> order;
    QWidget* start = window.nextInFocusChain();
    QWidget* w = start;
    do {
        // isVisibleTo asks whether the widget would show if the window did, so the viewer and
        // player windows can be checked below without being shown.
        bool reachable = (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(&window);
        // Qt gives its own inner widgets names beginning with "qt_"; those and unnamed widgets are
        // left out of the order.
        if (reachable && !w->objectName().isEmpty() && !w->objectName().startsWith("qt_"))
            order.push_back(w->objectName().toStdString());
        w = w->nextInFocusChain();
    } while (w != start);
    return order;
}

class KeyboardTest : public MainWindowTest {
  protected:
    // Reads app only when called, so this member can be set up before show() has created the
    // application. The side windows get it as their way into form1's dispatch.
    gui::Dispatch dispatch = [this](const std::function<void()>& h) { app->form1.dispatch(h); };
};

// Down the left column, then the panels on the right from the top; within a panel left to right.
TEST_F(KeyboardTest, TabFollowsThePanelsLeftToRightAndTopToBottom) {
    show();
    form().Edit1.Text = "Foto";    // "Obnoviť" and "Reset" take the focus only while enabled
    form().Button3.Enabled = true; // so does "Štart", which a changed field disables
    EXPECT_THAT(
        tabOrder(*window),
        ElementsAreArray({"DriveComboBox1", "DirectoryListBox1", "FileListBox1", "BitBtn1",   "BitBtn5",
                          "BitBtn6",        "BitBtn2",           "BitBtn4",      "ComboBox1", "Button4",
                          "Edit1",          "SpinEdit1",         "Edit2",        "Button6",   "Button5",
                          "Button3",        "RichEdit1",         "Button2",      "Button1",   "Button7"}));
    gui::ViewerWindow viewer(app->form5, dispatch);
    EXPECT_THAT(tabOrder(viewer), ElementsAreArray({"DriveComboBox1", "DirectoryListBox1", "FileListBox1",
                                                    "ComboBox1", "Button2", "ScrollBox1", "CheckBox2",
                                                    "CheckBox1", "CheckBox3", "Button1"}));
    gui::PlayerWindow player(app->form6, dispatch);
    EXPECT_THAT(tabOrder(player),
                ElementsAreArray({"TrackBar1", "CheckBox1", "CheckBox2", "Button7", "Button6", "Button1",
                                  "DriveComboBox1", "DirectoryListBox1", "FileListBox1"}));
}

TEST_F(KeyboardTest, TheHelpWindowsFocusFollowsTheShownTopic) {
    show();
    gui::HelpWindow help(app->form4, printer, dialogs, dispatch);
    help.show();
    // QApplication::focusWidget() answers only for the active window, so the help window must
    // become active before the checks on the focus.
    QApplication::setActiveWindow(&help);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
    EXPECT_EQ(QApplication::focusWidget(), help.findChild<QWidget*>("RichEdit1"));
    auto* protocol = help.findChild<QAbstractButton*>("Label4");
    protocol->setFocus();
    QTest::keyClick(protocol, Qt::Key_Space);
    // The key press must have reached the label and disabled it, or the focus check that follows
    // would prove nothing.
    ASSERT_FALSE(protocol->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), help.findChild<QWidget*>("RichEdit3"))
        << "not on another topic's label, where it would read as a second choice";
    auto* author = help.findChild<QAbstractButton*>("Label3");
    author->setFocus();
    QTest::keyClick(author, Qt::Key_Return);
    EXPECT_FALSE(author->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), help.findChild<QWidget*>("RichEdit2"));
}

// The current row wears a frame while the list has the focus, whatever brought the focus there.
TEST_F(KeyboardTest, AFocusedListFramesItsCurrentRow) {
    show();
    auto& files = window->fileList();
    // The row is made current before both pictures are taken, so the focus is what differs between
    // them. Rows 1 and 2 exist because show() creates three files by default.
    files.setCurrentIndex(files.model()->index(1, 0));
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    find("Edit1")->setFocus();
    QImage unfocused = files.viewport()->grab().toImage();
    // Qt's styles usually draw a focus frame only after keyboard navigation. Arriving with a mouse
    // reason checks that the frame does not depend on that.
    files.setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(files.hasFocus());
    QImage focused = files.viewport()->grab().toImage();
    QRect row = files.visualRect(files.model()->index(1, 0));
    ASSERT_TRUE(row.isValid());
    // A dotted edge changes colour every few pixels; a plain highlight does not.
    auto changes = [&row](const QImage& image) {
        // Counts the neighbouring pixels that differ along the row's top edge. QRect::right() is
        // the last pixel inside, so a row 100 pixels wide gives 99 comparisons and must show more
        // than 25 changes to pass as dotted.
        int n = 0;
        for (int x = row.left() + 1; x <= row.right(); ++x)
            n += image.pixel(x, row.top()) != image.pixel(x - 1, row.top());
        return n;
    };
    EXPECT_GT(changes(focused), row.width() / 4) << "the row's top edge is dotted";
    EXPECT_LT(changes(unfocused), 4);
    QRect other = files.visualRect(files.model()->index(2, 0));
    EXPECT_EQ(focused.copy(other), unfocused.copy(other)) << "only the current row is framed";
}

} // namespace
} // namespace kd2::test
