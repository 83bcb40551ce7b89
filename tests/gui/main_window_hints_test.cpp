// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "main_window_fixture.h"

#include "gui/widgets/list_views.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QToolTip>

namespace kd2::test {
namespace {

// What resting the pointer over the widget shows: the hint's text, or nothing.
QString hintOver(QWidget* widget) {
    // Hiding a tip is not immediate. Without the wait, the tip of the previous widget could still
    // be visible and be taken for this one's.
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    QPoint centre = widget->rect().center();
    // The event is sent straight to the widget, with no pointer moved and no wake-up delay to sit
    // through. sendEvent returns after the event is handled, so the tip can be read at once.
    QHelpEvent event(QEvent::ToolTip, centre, widget->mapToGlobal(centre));
    QApplication::sendEvent(widget, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// Finds a label by its exact text, for captions the tests do not look up by object name. The first
// match wins, and null means that no label reads so.
QLabel* captionReading(QWidget& window, const char* text) {
    for (QLabel* label : window.findChildren<QLabel*>())
        if (label->text() == QString::fromUtf8(text)) return label;
    return nullptr;
}

const QString InfoHint = QStringLiteral("Info o aktuálnom stave programu");

TEST_F(MainWindowTest, TheInformationPanelsHintShowsOverItsLinesOnlyWhileHintsAreOn) {
    show();
    // Hints are off after start-up, so the first check must find nothing; the last one repeats
    // this after they are switched off again.
    EXPECT_EQ(hintOver(find("Label10")), QString());
    turnHintsOn();
    for (const char* line : {"Label9", "Label10", "Label11"})
        EXPECT_EQ(hintOver(find(line)), InfoHint) << line;
    EXPECT_EQ(hintOver(captionReading(*window, "Info:")), InfoHint);
    // Captions of the other panels stay without a hint even while hints are on, so the panel's
    // hint does not spread over the window.
    EXPECT_EQ(hintOver(captionReading(*window, "Meno:")), QString());
    EXPECT_EQ(hintOver(captionReading(*window, "Register:")), QString());
    find<QAction>("Vypnut1")->trigger();
    EXPECT_EQ(hintOver(find("Label9")), QString());
}

TEST_F(MainWindowTest, AHintShowsOverTheInnerPartsOfAControlToo) {
    show();
    turnHintsOn();
    // The pointer really rests on an inner child here: the viewport of a scroll area or the line
    // edit of a combo or spin box. Qt delivers the tooltip event to that child first, so testing
    // the outer control alone would miss a hint that gets lost there.
    EXPECT_EQ(hintOver(find<QAbstractScrollArea>("RichEdit1")->viewport()), QStringLiteral("Register"));
    EXPECT_EQ(hintOver(find<QAbstractScrollArea>("FileListBox1")->viewport()),
              QString::fromUtf8("Výpis súborov ktoré sa spracujú"));
    EXPECT_EQ(hintOver(find<QComboBox>("ComboBox1")->lineEdit()),
              QString::fromUtf8("Ponuka štandartních prípon"));
    // QSpinBox keeps its lineEdit() protected, so the inner edit is found as a child.
    EXPECT_EQ(hintOver(find<QSpinBox>("SpinEdit1")->findChild<QLineEdit*>()),
              QString::fromUtf8("Počiatočný index"));
}

TEST_F(MainWindowTest, TheSwitchTurnsOnTheHintOfEveryListedControl) {
    show();
    turnHintsOn();
    // Pairs a control's object name with its hint. The loop below expects the same text as tooltip
    // and as accessible description, so a reworded hint needs one change in this table.
    struct {
        const char* name;
        const char* hint;
    } hints[] = {{"DriveComboBox1", "Aktívna disková jednotka"},
                 {"DirectoryListBox1", "Aktívna pracovná zložka"},
                 {"FileListBox1", "Výpis súborov ktoré sa spracujú"},
                 {"ComboBox1", "Ponuka štandartních prípon"},
                 {"Button1", "Uloženie registra na disk"},
                 {"Button2", "Načítanie registra z disku (UNDO)"},
                 {"Button3", "Spustenie procesu"},
                 {"Button4", "Vybrať príponu"},
                 {"Button5", "Nadstaviť prednadstavené údaje"},
                 {"Button6", "Aktualizovať údaje"},
                 {"Button7", "Tlač registra"},
                 {"Edit1", "Nové meno súboru"},
                 {"Edit2", "Prípona súboru"},
                 {"SpinEdit1", "Počiatočný index"},
                 {"ProgressBar1", "Indikácia priebehu procesu"},
                 {"RichEdit1", "Register"},
                 {"Gauge1", "Indikátor priebehu procesu rezidentného protokolu"},
                 {"BitBtn1", "Pomoc"},
                 {"BitBtn2", "Autor"},
                 {"BitBtn4", "Koniec"},
                 {"BitBtn5", "Prehliadač"},
                 {"BitBtn6", "Prehráveč Wav súborov."}};
    for (auto& h : hints) {
        QWidget* w = find(h.name);
        EXPECT_EQ(w->toolTip(), QString::fromUtf8(h.hint)) << h.name;
        EXPECT_EQ(w->accessibleDescription(), QString::fromUtf8(h.hint)) << h.name;
    }
    // A caption is the accessible name of a button; a field without one is named by its hint.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(find("Button7"))->text(QAccessible::Name),
              QStringLiteral("Tisk"));
    // These controls have no caption to be named by, so their name and their description are the
    // same text.
    for (const char* name :
         {"Edit1", "Edit2", "SpinEdit1", "ComboBox1", "FileListBox1", "RichEdit1", "BitBtn5"})
        EXPECT_EQ(find(name)->accessibleName(), find(name)->accessibleDescription()) << name;
}

TEST_F(MainWindowTest, AScreenReaderReadsRegisterRowsOutOfSight) {
    std::vector<std::string> files;
    // Numbering from 100 keeps the names equally long, so their alphabetical order is also their
    // numerical order, from f100 to f139.
    for (int i = 0; i < 40; ++i)
        files.push_back("f" + std::to_string(100 + i) + ".JPG");
    show(files);
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(find("RichEdit1"));
    ASSERT_NE(view, nullptr);
    QAccessibleTableInterface* table = view->tableInterface();
    ASSERT_NE(table, nullptr);
    // The register has one row ahead of the files, so 40 files make 41 rows. The last file, f139,
    // is in row 40 and gets number 40 in its new name. The file list further down has no such row
    // and holds the same file in row 39.
    EXPECT_EQ(table->rowCount(), 41);
    QAccessibleInterface* last = table->cellAt(40, 0);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->text(QAccessible::Name), QStringLiteral("f139.JPG >>> Obrazok40.JPG"));
    // Either flag will do: the point is that a row scrolled out of view still has a readable name.
    EXPECT_TRUE(last->state().invisible || last->state().offscreen);

    QAccessibleInterface* fileList = QAccessible::queryAccessibleInterface(find("FileListBox1"));
    EXPECT_EQ(fileList->tableInterface()->cellAt(39, 0)->text(QAccessible::Name), QStringLiteral("f139.JPG"));
}

TEST_F(MainWindowTest, TheFileCountLineOffersAScreenReaderItsClick) {
    show();
    QAccessibleInterface* count = QAccessible::queryAccessibleInterface(find("Label1"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text(QAccessible::Name), QString::fromUtf8("Počet súborov: 3"));
    ASSERT_NE(count->actionInterface(), nullptr);
    ASSERT_EQ(count->actionInterface()->actionNames(),
              QStringList{QAccessibleActionInterface::pressAction()});
    // The file is added after the window has read the directory with three files in it. Pressing
    // through the accessible interface has to read the list again to reach 4, just as a mouse
    // click on the label does.
    pictures.touch("d.JPG");
    count->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(find<QLabel>("Label1")->text(), QString::fromUtf8("Počet súborov: 4"));
    QAccessibleInterface* line = QAccessible::queryAccessibleInterface(find("Label9"));
    // An information line is not clickable, so it must not announce an action that would do
    // nothing.
    EXPECT_TRUE(line->actionInterface()->actionNames().isEmpty());
}

TEST_F(MainWindowTest, TheGaugeIsAnAccessibleProgressBarWithItsValue) {
    show();
    QAccessibleInterface* gauge = QAccessible::queryAccessibleInterface(find("Gauge1"));
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->role(), QAccessible::ProgressBar);
    ASSERT_NE(gauge->valueInterface(), nullptr);
    // The gauge reports a percentage and not the raw position: 2 of 8 is 25.
    form().Gauge1.Max = 8;
    form().Gauge1.Position = 2;
    EXPECT_EQ(gauge->valueInterface()->currentValue().toInt(), 25);
    // The hints were not switched on in this test, so the gauge has its accessible name without
    // them.
    EXPECT_EQ(gauge->text(QAccessible::Name),
              QString::fromUtf8("Indikátor priebehu procesu rezidentného protokolu"));
}

} // namespace
} // namespace kd2::test
