// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "main_window_fixture.h"

#include "gui/help/about_window.h"
#include "gui/help/help_window.h"
#include "gui/player/player_window.h"
#include "gui/viewer/viewer_window.h"

#include <QAction>

#include <map>
#include <set>

namespace kd2::test {
namespace {

// The controls of a window that show a tool tip, by object name, with the tip.
std::map<QString, QString> toolTips(const QWidget& window) {
    // Keyed by object name, so two controls with the same name would leave only the later tip. The
    // search covers all descendants but not the window itself.
    std::map<QString, QString> tips;
    for (const QWidget* w : window.findChildren<QWidget*>())
        if (!w->toolTip().isEmpty()) tips[w->objectName()] = w->toolTip();
    return tips;
}

// Drops the tips, so that the expected controls can be listed by name alone.
std::set<QString> names(const std::map<QString, QString>& tips) {
    std::set<QString> n;
    for (const auto& [name, tip] : tips)
        n.insert(name);
    return n;
}

// Builds the side windows over the same application models that the main window's menu switch
// changes, so one switch can be watched in all of them at once.
class SideWindowHintsTest : public MainWindowTest {
  protected:
    // Each side window as the main window builds it, over the models the switch reaches.
    std::map<std::string, std::unique_ptr<QWidget>> sideWindows() {
        std::map<std::string, std::unique_ptr<QWidget>> w;
        // Handlers of every side window go through form1's dispatch. The lambda captures the
        // fixture, so the windows must not outlive it.
        gui::Dispatch dispatch = [this](const std::function<void()>& h) { app->form1.dispatch(h); };
        w["help"] = std::make_unique<gui::HelpWindow>(app->form4, printer, dialogs, dispatch);
        w["about"] = std::make_unique<gui::AboutWindow>(app->form2, dispatch);
        w["viewer"] = std::make_unique<gui::ViewerWindow>(app->form5, dispatch);
        w["player"] = std::make_unique<gui::PlayerWindow>(app->form6, dispatch);
        return w;
    }
};

TEST_F(SideWindowHintsTest, TheMenuSwitchShowsTheListedHintsOfEverySideWindowAndNoOthers) {
    show();
    // Built before the switch is turned, so the tips have to reach windows that already exist.
    auto windows = sideWindows();
    for (auto& [name, window] : windows)
        EXPECT_TRUE(toolTips(*window).empty()) << name << " shows hints before the switch";

    turnHintsOn();
    // Compared as whole sets: a missing hint fails, and so does an extra one. The about window is
    // listed with none, so any tip there fails.
    const std::map<std::string, std::set<QString>> listed = {
        {"help", {"Button1", "Button2", "Panel1"}},
        {"about", {}},
        {"viewer",
         {"DirectoryListBox1", "DriveComboBox1", "Button1", "Button2", "CheckBox1", "CheckBox2", "CheckBox3",
          "ComboBox1"}},
        {"player",
         {"Button1", "Button2", "Button3", "Button4", "Button5", "Button6", "Button7", "Label1", "Label2",
          "Label3", "Label10", "DirectoryListBox1", "DriveComboBox1", "CheckBox1", "CheckBox2"}}};
    for (auto& [name, window] : windows) {
        std::map<QString, QString> tips = toolTips(*window);
        EXPECT_EQ(names(tips), listed.at(name)) << name;
        // The tip and the description read to assistive technology must be the same text.
        for (const auto& [control, tip] : tips)
            EXPECT_EQ(tip, window->findChild<QWidget*>(control)->accessibleDescription())
                << name << " " << control.toStdString();
    }
    // The comparison above would also pass if both texts were wrong in the same way, so one tip
    // from each window that has any is checked literally.
    EXPECT_EQ(toolTips(*windows["player"])["Button3"], QString::fromUtf8("Prehranie súboru."));
    EXPECT_EQ(toolTips(*windows["viewer"])["CheckBox3"], QString::fromUtf8("Načítavanie po roadkoch."));
    EXPECT_EQ(toolTips(*windows["help"])["Button2"], QString::fromUtf8("Tisk vybraneho okna"));

    // The switch back must clear the tips of the windows already built, too.
    find<QAction>("Vypnut1")->trigger();
    for (auto& [name, window] : windows)
        EXPECT_TRUE(toolTips(*window).empty()) << name << " keeps hints after the switch is off";
}

} // namespace
} // namespace kd2::test
