#include "main_window_fixture.h"

#include "gui/widgets/lines_model.h"
#include "gui/widgets/list_views.h"

#include "controls/errors.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

namespace kd2::test {
namespace {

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
    ASSERT_EQ(rows.rowCount(), 100001);
    EXPECT_EQ(rows.index(99999, 0).data().toString(), QStringLiteral("f99999.JPG >>> Obrazok100000.JPG OK"));
    auto& view = window->registerView();
    view.scrollToBottom();
    EXPECT_EQ(view.verticalScrollBar()->value(), view.verticalScrollBar()->maximum());
    EXPECT_GT(view.verticalScrollBar()->maximum(), 1000);
}

TEST_F(MainWindowTest, TypingElsewhereLeavesTheRegisterScrolledWhereTheUserLeftIt) {
    std::vector<std::string> files;
    for (int i = 0; i < 60; ++i)
        files.push_back("f" + std::to_string(100 + i) + ".JPG");
    show(files);
    auto& view = window->registerView();
    view.scrollToBottom();
    int scrolled = view.verticalScrollBar()->value();
    ASSERT_GT(scrolled, 0);
    QTest::keyClicks(find<QLineEdit>("Edit1"), "x");
    EXPECT_EQ(view.verticalScrollBar()->value(), scrolled);
    window->run([&] { form().RichEdit1.put(60, "changed"); });
    EXPECT_EQ(view.lines().index(60, 0).data().toString(), QStringLiteral("changed"));
    EXPECT_EQ(view.verticalScrollBar()->value(), scrolled);
}

TEST_F(MainWindowTest, ARowThatAHandlerRemovedReadsEmptyUntilTheViewIsTold) {
    show();
    auto& rows = window->registerView().lines();
    ASSERT_EQ(rows.rowCount(), 4);
    form().RichEdit1.assign({});
    EXPECT_EQ(rows.rowCount(), 4);
    EXPECT_EQ(rows.index(3, 0).data().toString(), QString());
    rows.refresh();
    EXPECT_EQ(rows.rowCount(), 1);
}

TEST_F(MainWindowTest, AnErrorLeavingAHandlerIsShownAndTheWindowGoesOn) {
    show();
    window->run([] { throw PlatformError("disk gone"); });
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
        waited = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        form().ProgressBar1.Max = 4;
        for (int k = 1; k <= 4; ++k) {
            form().ProgressBar1.Position = k;
            percents.push_back(bar->value());
        }
        form().Cursor = CursorShape::Arrow;
    });
    EXPECT_TRUE(waited);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(percents, (std::vector<int>{25, 50, 75, 100}));
}

TEST_F(MainWindowTest, AnErrorInAPassPutsTheArrowBack) {
    show();
    window->run([&] {
        form().Cursor = CursorShape::Wait;
        throw PlatformError("gone");
    });
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace kd2::test
