// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The menu the help names is the menu the window has: every way "Nastavenie → Tlač → Povolená" leads
// through the menu bar's own items, and every shortcut the menu shows is the one the help gives.
#include "gui/main_window_fixture.h"
#include "help/help_topics.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace kd2::test {
namespace {

// A caption as the help writes it: without the accelerator's "&", blanks single.
std::string asWritten(const QString& text) {
    return text.simplified().remove(QLatin1Char('&')).toStdString();
}

// The action of `actions` whose caption the text at `at` begins with, the longest such.
QAction* itemAt(const QList<QAction*>& actions, const std::string& text, std::size_t at) {
    QAction* found = nullptr;
    std::size_t length = 0;
    for (QAction* a : actions) {
        std::string caption = asWritten(a->text());
        if (!caption.empty() && text.compare(at, caption.size(), caption) == 0 && caption.size() > length) {
            found = a;
            length = caption.size();
        }
    }
    return found;
}

TEST_F(MainWindowTest, EveryMenuPathOfTheHelpLeadsThroughTheMenu) {
    show();
    const QList<QAction*> bar = window->menuBar()->actions();
    const std::string arrow = " → ";
    std::size_t paths = 0;
    for (std::size_t i = 0; i < HelpTopicCount; ++i) {
        const std::string topic(helpText(i));
        for (auto at = topic.find(arrow); at != std::string::npos; at = topic.find(arrow, at + 1)) {
            // Only the first arrow of a path starts it: the menu's title stands before it.
            QAction* item = nullptr;
            for (QAction* a : bar) {
                std::string title = asWritten(a->text());
                if (at >= title.size() && topic.compare(at - title.size(), title.size(), title) == 0)
                    item = a;
            }
            if (!item) continue;
            ++paths;
            std::string path = asWritten(item->text());
            std::size_t next = at;
            while (next != std::string::npos && topic.compare(next, arrow.size(), arrow) == 0) {
                next += arrow.size();
                QAction* child = item->menu() ? itemAt(item->menu()->actions(), topic, next) : nullptr;
                ASSERT_NE(child, nullptr) << helpTopics[i].caption << ": nothing in " << path << " begins "
                                          << topic.substr(next, 30);
                path += arrow + asWritten(child->text());
                item = child;
                next += asWritten(child->text()).size();
            }
            at = next - 1;
        }
    }
    EXPECT_GE(paths, 10u);
}

TEST_F(MainWindowTest, TheControlsTopicGivesTheMenusShortcuts) {
    show();
    const std::string controls(helpText(3));
    ASSERT_EQ(helpTopics[3].caption, "Ovládanie");
    int shortcuts = 0;
    for (QAction* a : window->menuBar()->actions()) {
        if (a->shortcut().isEmpty()) continue;
        ++shortcuts;
        std::string item = asWritten(a->text()) + " (" + a->shortcut().toString().toStdString() + ") – ";
        EXPECT_NE(controls.find("\n" + item), std::string::npos) << item;
    }
    EXPECT_EQ(shortcuts, 3);
}

} // namespace
} // namespace kd2::test
