// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "main_window_fixture.h"

#include "gui/widgets/lines_model.h"
#include "gui/widgets/list_views.h"

#include "messages/errors.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

namespace kd2::test {
namespace {

// Drives the main window's register view and checks that its line model, selection and scrolling
// keep in step with the form's RichEdit1. Handlers run either through the window's run, which
// refreshes the view before it returns, or through the form's dispatch, where the refresh waits
// for the event loop; a spy on modelReset counts those refreshes. The model shows one row more
// than was assigned, so 100000 lines give 100001 rows and an empty register still has one. The
// last tests turn to what else a handler does to the window: errors that leave it, progress bars
// and the wait cursor.
TEST_F(MainWindowTest, AHundredThousandLineRegisterIsShownWholeAndToldOncePerHandler) {
    show({});
    auto& rows = window->registerView().lines();
    QSignalSpy resets(&rows, &QAbstractItemModel::modelReset);
    std::vector<std::string> lines;
    lines.reserve(100000);
    for (int i = 0; i < 100000; ++i)
        lines.push_back("f" + std::to_string(i) + ".JPG >>> Obrazok" + std::to_string(i + 1) + ".JPG");
    window->run([&] {
        form().RichEdit1.assign(lines);
        for (int i = 0; i < 100000; ++i)
            form().RichEdit1.put(i, form().RichEdit1.get(i) + " OK");
    });
    EXPECT_EQ(resets.count(), 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(resets.count(), 1) << "shown once, not again when the loop runs";
    ASSERT_EQ(rows.rowCount(), 100001);
    EXPECT_EQ(rows.index(99999, 0).data().toString(), QStringLiteral("f99999.JPG >>> Obrazok100000.JPG OK"));
    auto& view = window->registerView();
    view.scrollToBottom();
    EXPECT_EQ(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum());
    EXPECT_GT(view.verticalScrollBar()->maximum(), 1000);
}

// A side window's hand-over plans through the main window's model, not its window: the register
// view hears of the lines all the same, once the handler is done.
TEST_F(MainWindowTest, LinesWrittenByAnotherWindowsHandlerAreShownOnceItEnds) {
    show({"a.JPG"});
    auto& rows = window->registerView().lines();
    QSignalSpy resets(&rows, &QAbstractItemModel::modelReset);
    form().dispatch([&] {
        form().RichEdit1.assign({"one", "two", "three"});
        for (int i = 0; i < 1000; ++i)
            form().RichEdit1.put(1, "pass " + std::to_string(i));
    });
    // Nothing may be reset yet, since dispatch does not go through the window. The 1001 writes are
    // gathered into the single reset that the event loop delivers.
    EXPECT_EQ(resets.count(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(resets.count(), 1);
    // Three assigned lines and the extra last row.
    ASSERT_EQ(rows.rowCount(), 4);
    EXPECT_EQ(rows.index(1, 0).data().toString(), QStringLiteral("pass 999"));
}

TEST_F(MainWindowTest, TypingElsewhereLeavesTheRegisterScrolledWhereTheUserLeftIt) {
    std::vector<std::string> files;
    for (int i = 0; i < 60; ++i)
        files.push_back("f" + std::to_string(100 + i) + ".JPG");
    // Sixty files overflow the view, so there is a range to scroll. Row 0 comes before the files,
    // which puts them in rows 1 to 60.
    show(files);
    auto& view = window->registerView();
    view.scrollToBottom();
    int scrolled = view.verticalScrollBar()->value();
    // Without a scroll range, the comparisons below would hold for a view that jumps back to the
    // top.
    ASSERT_GT(scrolled, 0);
    QTest::keyClicks(find<QLineEdit>("Edit1"), "x");
    EXPECT_EQ(view.verticalScrollBar()->value(), scrolled);
    // A real change to the last file's line refreshes the model, and even then the scroll position
    // has to survive.
    window->run([&] { form().RichEdit1.put(60, "changed"); });
    EXPECT_EQ(view.lines().index(60, 0).data().toString(), QStringLiteral("changed"));
    EXPECT_EQ(view.verticalScrollBar()->value(), scrolled);
}

TEST_F(MainWindowTest, ARowThatAHandlerRemovedReadsEmptyUntilTheViewIsTold) {
    show();
    auto& rows = window->registerView().lines();
    ASSERT_EQ(rows.rowCount(), 4);
    // Written outside any handler, so nothing tells the view. The model keeps its old count of 4
    // while the text behind it is gone, and reading row 3 must give an empty string instead of
    // reaching past the end.
    form().RichEdit1.assign({});
    EXPECT_EQ(rows.rowCount(), 4);
    EXPECT_EQ(rows.index(3, 0).data().toString(), QString());
    rows.refresh();
    EXPECT_EQ(rows.rowCount(), 1);
}

// A shown window with four files and the focus in the view. Row 0 comes before the files, rows 1
// to 4 are a.JPG to d.JPG, and row 5 is the extra last row. Lines are read through the view's
// model, so the tests compare what the user sees.
class RegisterSelectionTest : public MainWindowTest {
  protected:
    // Points into the window and is valid only while that window lives; SetUp fills it once the
    // window is shown.
    gui::RegisterView* view = nullptr;
    void SetUp() override {
        MainWindowTest::SetUp();
        show({"a.JPG", "b.JPG", "c.JPG", "d.JPG"});
        view = &window->registerView();
        view->setFocus();
    }
    QString line(int row) { return view->lines().index(row, 0).data().toString(); }
    // Clicks the middle of a row. visualRect is in viewport coordinates, so the event goes to the
    // viewport, and the row has to be scrolled into sight.
    void click(int row, Qt::KeyboardModifiers keys = {}) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, keys,
                          view->visualRect(view->lines().index(row, 0)).center());
    }
    void copy() {
        // A known text goes in first, so that a copy which does nothing can be told from one that
        // puts the same lines there again.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    }
    QString clipboard() { return QGuiApplication::clipboard()->text(); }
};

TEST_F(RegisterSelectionTest, ShiftAndTheArrowsSelectLinesAndCtrlCCopiesThem) {
    // The click sets the anchor at row 1; two steps down with Shift extend the selection to row 3,
    // which makes three rows.
    click(1);
    QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(view->selectionModel()->selectedRows().size(), 3);
    copy();
    EXPECT_EQ(clipboard(), QStringList({line(1), line(2), line(3)}).join(QLatin1Char('\n')));
    EXPECT_EQ(line(1), QStringLiteral("a.JPG >>> Obrazok1.JPG"));
}

// A line wider than the view in the middle of the register, the last line short: the view scrolls
// sideways far enough to show the wide one to its end.
TEST_F(RegisterSelectionTest, TheWidestLineCanBeScrolledToItsEnd) {
    const std::string wide = "Dovolenka v Tatrach, druhy den, rano pri jazere.JPG >>> Obrazok2.JPG";
    window->run([&] { form().RichEdit1.put(2, wide); });
    ASSERT_EQ(line(2), gui::toQt(wide));
    // The last line alone would need no sideways scrolling, so a range measured from it would be
    // too short. The range has to come from the wide line in row 2.
    ASSERT_LT(view->fontMetrics().horizontalAdvance(line(5)), view->viewport()->width());
    QScrollBar* across = view->horizontalScrollBar();
    across->setValue(across->maximum());
    // Once scrolled, the row's left edge is negative. With a text 500 wide in a viewport of 300,
    // scrolling by 200 gives a left of -200 and an end of 300, which just fits.
    QRect shown = view->visualRect(view->lines().index(2, 0));
    int end = shown.left() + view->fontMetrics().horizontalAdvance(gui::toQt(wide));
    EXPECT_GT(across->maximum(), 0);
    EXPECT_LE(end, view->viewport()->width());
}

TEST_F(RegisterSelectionTest, LinesChosenOutOfOrderAreCopiedInTheirOrder) {
    // Selected in the order 3, 0, 2, but the copy has to follow the register: 0, 2, 3.
    click(3);
    click(0, Qt::ControlModifier);
    click(2, Qt::ControlModifier);
    copy();
    EXPECT_EQ(clipboard(), QStringList({line(0), line(2), line(3)}).join(QLatin1Char('\n')));
    // A plain click drops the earlier selection and moves the anchor to 1, so the Shift click
    // takes rows 1 to 4 and nothing left over from before.
    click(1);
    click(4, Qt::ShiftModifier);
    copy();
    EXPECT_EQ(clipboard(), QStringList({line(1), line(2), line(3), line(4)}).join(QLatin1Char('\n')));
}

TEST_F(RegisterSelectionTest, NothingSelectedCopiesNothing) {
    // Clearing the selection does not clear the current row, so a copy that went by the current
    // row would overwrite the clipboard here.
    view->clearSelection();
    copy();
    EXPECT_EQ(clipboard(), QStringLiteral("before"));
}

TEST_F(RegisterSelectionTest, TheViewStaysReadOnly) {
    click(1);
    const QString before = line(1);
    // Keys that open an editor, type over or delete in an editable list.
    for (int key : {int(Qt::Key_F2), int(Qt::Key_Return), int(Qt::Key_X), int(Qt::Key_Delete)})
        QTest::keyClick(view, Qt::Key(key));
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {},
                       view->visualRect(view->lines().index(1, 0)).center());
    // An editor would have taken the focus.
    EXPECT_EQ(QApplication::focusWidget(), view);
    EXPECT_FALSE(view->lines().flags(view->lines().index(1, 0)) & Qt::ItemIsEditable);
    EXPECT_EQ(line(1), before);
    // The form's own text is compared too, as an edit could reach it without showing in the view.
    EXPECT_EQ(form().RichEdit1.line(1), before.toStdString());
}

TEST_F(RegisterSelectionTest, CtrlXInTheViewIsStillTheExit) {
    find<QAction>("Povolen2")->trigger(); // "Priamo": no question
    click(1);
    // The view handles Ctrl+C itself, but with a line selected it must still let Ctrl+X through to
    // the window's exit.
    QTest::keyClick(view, Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(form().Closed());
}

TEST_F(RegisterSelectionTest, AScreenReaderReadsTheLinesAndTheSelection) {
    click(1);
    QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->tableInterface(), nullptr);
    // The list has a single column and no headers, so child n is row n.
    EXPECT_EQ(list->childCount(), view->lines().rowCount());
    EXPECT_EQ(list->child(2)->text(QAccessible::Name), line(2));
    EXPECT_TRUE(list->child(2)->state().selected);
    EXPECT_FALSE(list->child(3)->state().selected);
    // Rows 1 and 2: the clicked one and the one added with Shift.
    EXPECT_EQ(list->tableInterface()->selectedCellCount(), 2);
}

TEST_F(MainWindowTest, AnErrorLeavingAHandlerIsShownAndTheWindowGoesOn) {
    show();
    window->run([] { throw PlatformError("disk gone"); });
    // A second handler after the failed one shows that the window still runs handlers and still
    // brings their changes to the screen.
    window->run([&] { form().Label11.Caption = "after"; });
    EXPECT_THAT(dialogs.texts(), ::testing::ElementsAre("disk gone"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(find<QLabel>("Label11")->text(), QStringLiteral("after"));
}

} // namespace
} // namespace kd2::test

namespace kd2::test {
namespace {

TEST_F(MainWindowTest, TheWaitCursorAndTheBarsFollowAPassWhileItRuns) {
    show();
    std::vector<int> percents;
    bool waited = false;
    auto* bar = find<QProgressBar>("ProgressBar1");
    window->run([&] {
        form().Cursor = CursorShape::Wait;
        // Read inside the handler, because the cursor has to change while the pass runs and not at
        // the refresh after it. overrideCursor is null when none is set, so that is tested first.
        waited = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        form().ProgressBar1.Max = 4;
        for (int k = 1; k <= 4; ++k) {
            form().ProgressBar1.Position = k;
            // The bar is read after each step: position 1 of 4 must already show 25, not wait for
            // the handler to end.
            percents.push_back(bar->value());
        }
        form().Cursor = CursorShape::Arrow;
    });
    EXPECT_TRUE(waited);
    // The arrow has to take the override away; an arrow pushed on top of the wait cursor would
    // leave a non-null override.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(percents, (std::vector<int>{25, 50, 75, 100}));
}

// The first plan runs while the window is being shown, when no one can see a cursor; a plan of a
// window on the screen shows the wait cursor. The form says "wait" in both.
TEST_F(MainWindowTest, TheWaitCursorShowsOnlyOnceTheWindowIsOnTheScreen) {
    pictures.touch("a.JPG");
    app = std::make_unique<Application>(dialogs, SupportFiles{home.path()}, pictures.path());
    // The window is built by hand so that the watch below is in place before the first show, when
    // the first plan runs.
    window = std::make_unique<gui::MainWindow>(*app, gui::SideWindowOpeners{});
    std::vector<std::pair<bool, bool>> waits; // (on the screen, wait cursor shown)
    // Subscribed after the window is built. The second value can be true only if the window has
    // already reacted to the same change when this callback runs.
    Subscription watch = form().Cursor.onChange([&] {
        if (form().Cursor() == CursorShape::Wait)
            waits.emplace_back(window->windowHandle() && window->windowHandle()->isExposed(),
                               QApplication::overrideCursor() != nullptr);
    });
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    ASSERT_THAT(waits, ::testing::ElementsAre(std::pair(false, false)));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    form().Edit1.Text = "Foto";
    window->run([&] { form().Button6Click(); });
    // The list still holds the entry from the first show; the button's pass adds exactly one more,
    // this time with the cursor visible.
    EXPECT_THAT(waits, ::testing::ElementsAre(std::pair(false, false), std::pair(true, true)));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(MainWindowTest, AnErrorInAPassPutsTheArrowBack) {
    show();
    window->run([&] {
        // The throw skips any line that would set the arrow, so the cursor has to be put back by
        // whatever catches the error.
        form().Cursor = CursorShape::Wait;
        throw PlatformError("gone");
    });
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace kd2::test
