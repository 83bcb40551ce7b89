// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "main_window_fixture.h"

#include "gui/widgets/lines_model.h"
#include "gui/widgets/list_views.h"
#include "main_window/main_window_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>

#include <filesystem>

namespace kd2::test {
namespace {

using ::testing::ElementsAre;

// Checks the wiring between a button on the window and the model's button of the same name. A
// swapped pair would show up as a wrong name or a wrong order in the list.
TEST_F(MainWindowTest, AClickOnEachButtonReachesItsHandler) {
    show();
    struct {
        const char* name;
        Button& model;
    } buttons[] = {{"Button1", form().Button1}, {"Button2", form().Button2}, {"Button3", form().Button3},
                   {"Button4", form().Button4}, {"Button5", form().Button5}, {"Button6", form().Button6},
                   {"Button7", form().Button7}, {"BitBtn1", form().BitBtn1}, {"BitBtn2", form().BitBtn2},
                   {"BitBtn4", form().BitBtn4}, {"BitBtn5", form().BitBtn5}, {"BitBtn6", form().BitBtn6}};
    std::vector<std::string> reached;
    kd2::Subscriptions standIns;
    for (auto& b : buttons) {
        // A disabled button takes no click, and some of these are disabled after start-up, so they
        // are all enabled first.
        b.model.Enabled = true;
        // The name is captured by value, because b is gone once its turn of the loop is over.
        // standIns holds the subscriptions until the test ends, so they are still in place for the
        // clicks below.
        standIns += b.model.OnClick.wire([&reached, name = b.name] { reached.push_back(name); });
    }
    for (auto& b : buttons)
        QTest::mouseClick(find<QAbstractButton>(b.name), Qt::LeftButton);
    EXPECT_THAT(reached, ElementsAre("Button1", "Button2", "Button3", "Button4", "Button5", "Button6",
                                     "Button7", "BitBtn1", "BitBtn2", "BitBtn4", "BitBtn5", "BitBtn6"));
}

TEST_F(MainWindowTest, AClickOnTheFileCountReadsTheFileListAgain) {
    show();
    // Added after show() has counted three files, so the 4 in the label and in the model comes
    // from reading the directory anew.
    pictures.touch("d.JPG");
    QTest::mouseClick(find("Label1"), Qt::LeftButton);
    EXPECT_EQ(find<QLabel>("Label1")->text(), QStringLiteral("Počet súborov: 4"));
    EXPECT_EQ(window->fileList().model()->rowCount(), 4);
}

TEST_F(MainWindowTest, ADisabledButtonTakesNoClickAndFollowsItsModel) {
    // With no files there is nothing to rename, so the start button begins disabled.
    show({});
    auto* start = find<QAbstractButton>("Button3");
    EXPECT_FALSE(start->isEnabled());
    form().Button3.Enabled = true;
    EXPECT_TRUE(start->isEnabled());
    form().Button3.Enabled = false;
    int clicks = 0;
    // Counts at the model's event, beyond the widget: a click on the disabled button must not get
    // that far.
    auto standIn = form().Button3.OnClick.wire([&] { ++clicks; });
    QTest::mouseClick(start, Qt::LeftButton);
    EXPECT_EQ(clicks, 0);
}

TEST_F(MainWindowTest, PictureButtonsAndMenuItemsOpenTheSideWindows) {
    show();
    // Four picture buttons first, then the four menu items for the same windows in the same order,
    // so the expected list is the same sequence twice. The fixture's openers only note a name and
    // create no window.
    for (const char* name : {"BitBtn1", "BitBtn2", "BitBtn5", "BitBtn6"})
        QTest::mouseClick(find<QAbstractButton>(name), Qt::LeftButton);
    for (const char* name : {"Pomoc1", "Autor1", "Obrzky1", "Wav1"})
        find<QAction>(name)->trigger();
    EXPECT_THAT(opened,
                ElementsAre("help", "about", "viewer", "player", "help", "about", "viewer", "player"));
}

TEST_F(MainWindowTest, ShortcutsOpenAboutAndHelpAndExit) {
    show();
    EXPECT_EQ(find<QAction>("Autor1")->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F1));
    EXPECT_EQ(find<QAction>("Pomoc1")->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(find<QAction>("Koniec1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));
    // Sent to the window and not to an action, so the key has to find its way through Qt's
    // shortcut handling. That needs the active window which show() waits for.
    QTest::keyClick(window.get(), Qt::Key_F1, Qt::ShiftModifier);
    QTest::keyClick(window.get(), Qt::Key_F1);
    EXPECT_THAT(opened, ElementsAre("about", "help"));
    // Installed settings ask before the exit; the scripted answer is No.
    QTest::keyClick(window.get(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_THAT(dialogs.texts(), ElementsAre(main_window_texts::ExitQuestion));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(MainWindowTest, CtrlXExitsEvenFromATextFieldWithoutCuttingItsText) {
    show();
    find<QAction>("Povolen2")->trigger(); // "Priamo": no question
    for (const char* name : {"Edit1", "Edit2"}) {
        SCOPED_TRACE(name);
        auto* edit = find<QLineEdit>(name);
        edit->setFocus();
        // With the whole text selected, a cut would empty the field, so unchanged text shows that
        // the key was not handled as one. QLineEdit by itself claims Ctrl+X for cutting, before a
        // menu shortcut gets it.
        edit->selectAll();
        QString before = edit->text();
        QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), before);
        EXPECT_TRUE(form().Closed());
        EXPECT_FALSE(window->isVisible());
        // The first round has closed the form and hidden the window. Both are undone, so that the
        // second field has to cause an exit of its own, and the window is active again for its
        // key.
        form().Closed.initialize(false);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
}

TEST_F(MainWindowTest, TheWindowDoesNotStartWithTheFocusInATextField) {
    show();
    QWidget* focus = window->focusWidget();
    ASSERT_NE(focus, nullptr);
    // The cast gives null for a widget that is not a line edit, which is what is wanted here: a
    // key typed right after start-up must not change a name.
    EXPECT_EQ(qobject_cast<QLineEdit*>(focus), nullptr);
    EXPECT_EQ(focus->objectName(), QStringLiteral("DriveComboBox1"));
}

TEST_F(MainWindowTest, SettingsItemsCarryTheModelsCheckMarks) {
    show();
    auto* on = find<QAction>("Zapnut1");
    auto* off = find<QAction>("Vypnut1");
    ASSERT_TRUE(on->isCheckable());
    EXPECT_FALSE(on->isChecked());
    EXPECT_TRUE(off->isChecked());
    // The two items act as a pair: checking one clears the other, and the choice also lands in
    // entry 6 of the settings file, as the last line checks. A plain checkable QAction would clear
    // its own mark on the second trigger.
    on->trigger();
    EXPECT_TRUE(on->isChecked());
    EXPECT_FALSE(off->isChecked());
    // Choosing the item already checked leaves it checked, as the model does.
    on->trigger();
    EXPECT_TRUE(on->isChecked());
    EXPECT_EQ(form().settings.file().get(6), "True");
}

TEST_F(MainWindowTest, TypingANameEnablesRefreshAndTheRefreshPlansWithIt) {
    show();
    auto* edit = find<QLineEdit>("Edit1");
    edit->setFocus();
    // Typing replaces a selection, so the field ends up as "Foto" and not as the old name with
    // "Foto" added.
    edit->selectAll();
    QTest::keyClicks(edit, "Foto");
    EXPECT_EQ(form().Edit1.Text(), "Foto");
    ASSERT_TRUE(find<QAbstractButton>("Button6")->isEnabled());
    QTest::mouseClick(find<QAbstractButton>("Button6"), Qt::LeftButton);
    auto& rows = window->registerView().lines();
    // Row 0 is not a file's row, so the first file is in row 1. Its new name is the typed name,
    // the starting index 1 and the extension: Foto1.JPG.
    EXPECT_EQ(rows.index(1, 0).data().toString(), QStringLiteral("a.JPG >>> Foto1.JPG"));
}

TEST_F(MainWindowTest, TheSpinEditKeepsItsLimitsThroughTheModel) {
    show();
    auto* spin = find<QSpinBox>("SpinEdit1");
    EXPECT_EQ(spin->text(), QStringLiteral("1"));
    // From 1, five steps down would give -4; the value stops at the lower limit 0, in the model
    // and in the widget. At the other end, one step up from 9999 stays at 9999.
    spin->stepBy(-5);
    EXPECT_EQ(form().SpinEdit1.Text(), "0");
    EXPECT_EQ(spin->text(), QStringLiteral("0"));
    form().SpinEdit1.setValue(9999);
    spin->stepBy(1);
    EXPECT_EQ(spin->text(), QStringLiteral("9999"));
}

TEST_F(MainWindowTest, AFileListClickPlansAndADirectoryThatVanishedIsReportedAndTheWindowGoesOn) {
    // Made before show(), so that the directory tree lists it when the window appears.
    pictures.mkdir("gone");
    show();
    auto& files = window->fileList();
    files.setCurrentIndex(files.model()->index(1, 0));
    EXPECT_EQ(form().FileListBox1.itemIndex(), 1);

    auto* directories = find<QTreeWidget>("DirectoryListBox1");
    // The item can sit below others in the tree, so the search has to be recursive; without
    // further flags it matches the exact text.
    QList<QTreeWidgetItem*> found = directories->findItems(QStringLiteral("gone"), Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1);
    // The directory disappears while the tree still shows it. Activating the stale item must give
    // one message naming it and leave the working directory as it was.
    std::filesystem::remove(pictures.file("gone"));
    // Emits the tree's signal directly, because which click or key activates an item depends on
    // the platform's style.
    emit directories->itemActivated(found[0], 0);
    ASSERT_EQ(dialogs.texts().size(), 1u);
    EXPECT_THAT(dialogs.texts()[0], ::testing::HasSubstr("gone"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(form().workingDirectory(), pictures.path());
}

} // namespace
} // namespace kd2::test

namespace kd2::test {
namespace {

// Runs the whole round trip on real files: rename, save the register, load it again and rename
// back. Clicks on the widgets drive it, and the results are checked both in the view's rows and on
// the disk.
TEST_F(MainWindowTest, StartRenamesAndTheViewShowsTheMarksThenTheRegisterUndoesIt) {
    show();
    auto& rows = window->registerView().lines();
    // The scripted dialogs need their answers before the click that opens them. The run takes a
    // yes and the name of the file to save the register in.
    dialogs.confirmAnswers.push_back(true);
    dialogs.fileAnswers.push_back(pictures.file("undo.kd2"));
    find<QAction>("Zapnut2")->trigger(); // "Ukladanie registra": the run offers the export first
    QTest::mouseClick(find<QAbstractButton>("Button3"), Qt::LeftButton);
    EXPECT_EQ(rows.index(1, 0).data().toString(), QStringLiteral("a.JPG >>> Obrazok1.JPG OK"));
    EXPECT_EQ(rows.index(3, 0).data().toString(), QStringLiteral("c.JPG >>> Obrazok3.JPG OK"));
    EXPECT_TRUE(std::filesystem::exists(pictures.file("Obrazok3.JPG")));
    EXPECT_TRUE(std::filesystem::exists(pictures.file("undo.kd2")));

    // A fresh answer for the dialog that opens a register: the same file the run has just written.
    dialogs.fileAnswers.push_back(pictures.file("undo.kd2"));
    QTest::mouseClick(find<QAbstractButton>("Button2"), Qt::LeftButton);
    EXPECT_EQ(find<QLabel>("StatusBar1Panel1")->text(), QStringLiteral("UNDO"));
    // The loaded register turns the pairs round: a.JPG became Obrazok1.JPG, so the row now leads
    // from Obrazok1.JPG back to a.JPG. Nothing is renamed until the start button is clicked again.
    EXPECT_EQ(rows.index(1, 0).data().toString(), QStringLiteral("Obrazok1.JPG undo a.JPG"));
    ASSERT_TRUE(find<QAbstractButton>("Button3")->isEnabled());
    QTest::mouseClick(find<QAbstractButton>("Button3"), Qt::LeftButton);
    // Both names are checked, since a copy would also bring a.JPG back but leave Obrazok1.JPG
    // behind.
    EXPECT_TRUE(std::filesystem::exists(pictures.file("a.JPG")));
    EXPECT_FALSE(std::filesystem::exists(pictures.file("Obrazok1.JPG")));
}

} // namespace
} // namespace kd2::test
