// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "main_window_fixture.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QTest>
#include <QTimer>

namespace kd2::test {
namespace {

// The menu as text: one line per item, submenus indented, "-" for a separator, "[x]" / "[ ]" for a
// checkable item's mark.
void describe(const QList<QAction*>& actions, int depth, QStringList& out) {
    for (QAction* a : actions) {
        // Two spaces per level: a menu of the bar (depth 0) starts at the margin, its items (depth
        // 1) after two spaces, and the items of a submenu (depth 2) after four, as in "    [ ]
        // Povolená".
        QString line = QString(depth * 2, QLatin1Char(' '));
        if (a->isSeparator())
            line += QLatin1Char('-');
        else if (a->isCheckable())
            line += (a->isChecked() ? QStringLiteral("[x] ") : QStringLiteral("[ ] ")) + a->text();
        else
            line += a->text();
        // The shortcut is written in Qt's portable form, which does not depend on the locale, so
        // F1 on "&Pomoc" gives "&Pomoc (F1)".
        if (!a->shortcut().isEmpty())
            line += QStringLiteral(" (") + a->shortcut().toString() + QLatin1Char(')');
        // The item's own line goes out before the recursion, which puts a submenu's items directly
        // under the item that opens it.
        out << line;
        if (a->menu()) describe(a->menu()->actions(), depth + 1, out);
    }
}

TEST_F(MainWindowTest, TheMenuTreeHasItsItemsMarksAndShortcuts) {
    show();
    QStringList tree;
    describe(window->menuBar()->actions(), 0, tree);
    // join() puts a line break between the lines but none after the last, so the expected text
    // ends with "&Späť" and no "\n".
    EXPECT_EQ(tree.join(QLatin1Char('\n')), QString::fromUtf8("&Nastavenie\n"
                                                              "  Tlačiareň   ...\n"
                                                              "  Tlač\n"
                                                              "    [ ] Povolená\n"
                                                              "    [x] Zakázaná\n"
                                                              "  -\n"
                                                              "  Popis k tlačidlám\n"
                                                              "    [ ] Zapnuté\n"
                                                              "    [x] Vypnuté\n"
                                                              "  Ukladanie registra\n"
                                                              "    [ ] Zapnuté\n"
                                                              "    [x] Vypnuté\n"
                                                              "  -\n"
                                                              "  Ukončenie programu\n"
                                                              "    [ ] Priamo\n"
                                                              "    [x] Opítať sa\n"
                                                              "Pr&ehliadač\n"
                                                              "  Obrázky ...\n"
                                                              "  Wav ...\n"
                                                              "&Autor (Shift+F1)\n"
                                                              "&Pomoc (F1)\n"
                                                              "&Koniec (Ctrl+X)\n"
                                                              "&Späť"));
}

// "Späť" tells what it does where the mouse rests on it and in the status tip.
TEST_F(MainWindowTest, TheUndoItemSaysWhatItDoes) {
    show();
    QAction* undo = window->findChild<QAction*>(QStringLiteral("Spt1"));
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ(undo->toolTip(), QString::fromUtf8(main_window_texts::Spt1Hint));
    EXPECT_EQ(undo->statusTip(), QString::fromUtf8(main_window_texts::Spt1Hint));
    // SetUp() points KODRAVA_STATE at this test's own empty directory, and the test makes no run,
    // so there is nothing to undo.
    EXPECT_FALSE(undo->isEnabled());
}

TEST_F(MainWindowTest, TheCaptionSequenceRunsOnARealFiveSecondTimer) {
    show();
    EXPECT_FALSE(form().Timer1.Enabled());
    QTimer* captionTimer = nullptr;
    // The timer has no name to look for here, so it is recognised by its 5000 ms interval. This
    // has to happen before the interval is shortened below.
    for (QTimer* t : window->findChildren<QTimer*>())
        if (t->interval() == 5000) captionTimer = t;
    ASSERT_NE(captionTimer, nullptr);
    EXPECT_TRUE(captionTimer->isActive());
    // The same sequence, faster: the captions as the window shows them, tick by tick.
    QStringList titles;
    // Connected after show() and before the timer is sped up, so the list starts empty and misses
    // no later change of the title.
    QObject::connect(window.get(), &QWidget::windowTitleChanged, [&](const QString& t) { titles << t; });
    captionTimer->setInterval(5);
    // qWaitFor() keeps the event loop running, without which the timer would not tick. The wait
    // ends when the sequence stops its own timer; a sequence that went on forever would fail here
    // at the time limit.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !captionTimer->isActive(); }));
    // Qt reports a title only when it differs from the one before, so a tick that leaves the
    // caption as it is adds no entry. That is why three titles are expected although the step
    // counter ends at 7.
    EXPECT_EQ(titles, QStringList({QStringLiteral("ver. 2 / November 2001"),
                                   QStringLiteral("Autor: Dravenik"), QStringLiteral("Kodrava 2")}));
    EXPECT_EQ(form().CaptionStep, 7);
}

TEST_F(MainWindowTest, PrinterSetUpIsReachedFromTheMenu) {
    show();
    // trigger() fires the action without opening the menu. The type is given because find() looks
    // for a QWidget by default, and a QAction is not one.
    find<QAction>("Tlaiare1")->trigger();
    EXPECT_EQ(printer.setUps, 1);
}

} // namespace
} // namespace kd2::test
