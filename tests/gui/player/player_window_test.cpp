// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "gui/player/player_window.h"
#include "gui/widgets/progress_widgets.h"
#include "player/player_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QWidget>
#include <gmock/gmock.h>

#include <filesystem>

namespace kd2::test {
namespace {

// Works the player window from both sides: clicks on its widgets must reach the model in form, and
// changes in the model must show in the widgets. PlayerTest brings the model, the sounds and the
// settings, and this class adds a window bound to that form. Widgets are found by object name and
// their places are given in window coordinates, whatever panel they sit on. Time is moved by hand
// with playFor() and tick(), so the tests need not wait for real playback.
class PlayerWindowTest : public PlayerTest {
  protected:
    // Members are built in the order they are declared, so cursor has to stand before window,
    // whose error handler is made from it.
    Prop<CursorShape> cursor;
    gui::PlayerWindow window{form, gui::generalErrorHandler(dialogs, cursor)};

    // A missing control fails the test but still returns null, as ASSERT cannot be used in a
    // function that returns a value.
    template <class W = QWidget> W* find(const char* name) {
        W* w = window.findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QRect placeOf(const char* name) {
        QWidget* w = find(name);
        // mapTo() adds up the offsets of the parents: a control at (8, 67) on a panel at (8, 8) is
        // reported at (16, 75). A missing control gives a null rectangle, which no panel contains,
        // so the checks on panels fail as well.
        return w ? QRect(w->mapTo(&window, QPoint(0, 0)), w->size()) : QRect();
    }
    QColor textColour(const char* name) { return find<QLabel>(name)->palette().color(QPalette::WindowText); }
};

TEST_F(PlayerWindowTest, EveryControlStandsAtItsPlace) {
    EXPECT_EQ(window.windowTitle(), "Prehrávač Kodrava Wav");
    EXPECT_EQ(window.size(), QSize(522, 224));
    struct Case {
        const char* name;
        QRect place;
    } cases[] = {{"Panel1", {8, 8, 337, 81}},    {"Panel2", {8, 96, 337, 73}},
                 {"Panel3", {352, 8, 161, 209}}, {"Panel4", {8, 176, 337, 41}},
                 {"Gauge1", {16, 75, 321, 10}},  {"Label10", {14, 11, 273, 14}},
                 {"Label1", {14, 35, 89, 37}},   {"Label2", {106, 35, 89, 37}},
                 {"Label3", {198, 35, 89, 37}},  {"TrackBar1", {12, 99, 329, 22}}};
    for (const auto& c : cases)
        EXPECT_EQ(placeOf(c.name), c.place) << c.name;

    // Everything else lies inside its panel and the window.
    const char* inDisplay[] = {"Label4", "Label5", "Label6", "Label7", "Label8", "Label9"};
    for (const char* name : inDisplay)
        EXPECT_TRUE(QRect(8, 8, 337, 81).contains(placeOf(name))) << name;
    const char* inTransport[] = {"Button2",     "Button3",   "Button4",  "Button5",
                                 "StaticText1", "CheckBox1", "CheckBox2"};
    for (const char* name : inTransport)
        EXPECT_TRUE(QRect(8, 96, 337, 73).contains(placeOf(name))) << name;
    for (const char* name : {"Button7", "Button6", "Button1"})
        EXPECT_TRUE(QRect(8, 176, 337, 41).contains(placeOf(name))) << name;
    // Only the order from left to right is fixed for these three, not their exact places.
    EXPECT_LT(placeOf("Button7").x(), placeOf("Button6").x());
    EXPECT_LT(placeOf("Button6").x(), placeOf("Button1").x());
    for (const char* name : {"DriveComboBox1", "DirectoryListBox1", "FileListBox1"})
        EXPECT_TRUE(QRect(352, 8, 161, 209).contains(placeOf(name))) << name;
    EXPECT_EQ(find<QLabel>("Label1")->font().pixelSize(), 32);
    EXPECT_EQ(find<QPushButton>("Button2")->text(), "Choď na ...");
}

TEST_F(PlayerWindowTest, ClicksReachTheModelAndTheWindowFollowsIt) {
    // The length is in milliseconds: 20000 shows up below as "0:20" and as a gauge maximum of 20.
    std::string path = wav("one.wav", 20000);
    window.show();
    auto* files = find<QListView>("FileListBox1");
    form.DirectoryListBox1.setDirectory(sounds.path());
    ASSERT_EQ(files->model()->rowCount(), 1);
    // Selecting the row in the view stands for the user's click and must set the index in the
    // model.
    files->setCurrentIndex(files->model()->index(0, 0));
    EXPECT_EQ(form.FileListBox1.itemIndex(), 0);

    // Button1 loads the selected file but does not start it, so the state is stopped, with Button3
    // ready and Button4 still disabled.
    find<QPushButton>("Button1")->click();
    EXPECT_EQ(state(), stopped(path));
    EXPECT_EQ(find<QLabel>("Label10")->text().toStdString(), path);
    EXPECT_EQ(find<QLabel>("Label1")->text(), "0:20");
    EXPECT_TRUE(find<QPushButton>("Button3")->isEnabled());
    EXPECT_FALSE(find<QPushButton>("Button4")->isEnabled());

    find<QPushButton>("Button3")->click();
    EXPECT_EQ(state(), playing(path));
    EXPECT_EQ(textColour("Label4"), QColor(0, 255, 0));
    // Whether the label is lit is also given in words, so it does not depend on seeing the colour.
    EXPECT_EQ(find<QLabel>("Label4")->accessibleDescription(), "svieti");
    EXPECT_EQ(find<QLabel>("Label6")->accessibleDescription(), "nesvieti");
    EXPECT_TRUE(find<QTimer>("Timer2")->isActive());
    EXPECT_EQ(find<QTimer>("Timer2")->interval(), 500);

    // click() does nothing on a disabled button, so this step relies on Button3 having started
    // playback first.
    find<QPushButton>("Button4")->click();
    EXPECT_TRUE(find<QTimer>("Timer1")->isActive());
    EXPECT_EQ(textColour("Label10"), QColor(255, 255, 0));

    // The slider counts whole seconds while the media player counts milliseconds, so 7 becomes
    // "0:07" here and 7000 after Button2.
    find<QSlider>("TrackBar1")->setValue(7);
    EXPECT_EQ(form.TrackBar1.Position(), 7);
    EXPECT_EQ(find<QLabel>("Label3")->text(), "0:07");
    find<QCheckBox>("CheckBox1")->click();
    EXPECT_EQ(settings.file().get(13), "True");
    // Button2 jumps to the slider's position and plays on from there.
    find<QPushButton>("Button2")->click();
    EXPECT_EQ(form.MediaPlayer1.Position(), 7000);
    EXPECT_EQ(state(), playing(path));

    // Starting again from zero makes the position after playFor(3000) exactly 3 seconds.
    find<QSlider>("TrackBar1")->setValue(0);
    find<QPushButton>("Button2")->click();
    playFor(3000);
    // Runs the model's timer handler directly instead of waiting for the 500 ms timer; the labels
    // and the gauge are read after it.
    tick(form.Timer2);
    EXPECT_EQ(find<QLabel>("Label2")->text(), "0:03");
    EXPECT_EQ(form.Gauge1.Max(), 20);
    // 3 of 20 seconds is 3 * 100 / 20 = 15 percent.
    EXPECT_EQ(find<gui::GaugeWidget>("Gauge1")->percent(), 15) << "3 s of 20";
}

TEST_F(PlayerWindowTest, TheContextMenuNarrowsTheWindowAndKoniecClosesIt) {
    window.show();
    auto* menu = find<QMenu>("PopupMenu1");
    ASSERT_EQ(menu->actions().size(), 2);
    menu->actions()[0]->trigger();
    // 352 is the left edge of Panel3, so narrowing cuts off the panel with the file lists. The two
    // menu entries take turns: the one just used is disabled and the other brings the files back.
    EXPECT_EQ(window.width(), 352);
    EXPECT_FALSE(menu->actions()[0]->isEnabled());
    EXPECT_TRUE(menu->actions()[1]->isEnabled());
    EXPECT_EQ(menu->actions()[1]->text(), "Zobraz súbory");

    ASSERT_TRUE(form.Showing());
    find<QPushButton>("Button7")->click();
    EXPECT_FALSE(form.Showing());
    EXPECT_FALSE(window.isVisible());
    // Closing saves the settings, so the file on disk must equal what the model holds.
    EXPECT_EQ(readFile(home.file("kd2.sys")), settings.file().text());

    // The close box runs the same close.
    window.show();
    ::unlink(home.file("kd2.sys").c_str());
    // The file saved by the first close was deleted just before, so finding it again proves that
    // this close saved too.
    window.close();
    EXPECT_FALSE(form.Showing());
    EXPECT_TRUE(std::filesystem::exists(home.file("kd2.sys")));
    EXPECT_EQ(window.width(), 352) << "the window reopens as narrow as it was";
}

TEST_F(PlayerWindowTest, ControlsTellAssistiveTechnologyTheirHints) {
    // A button has its caption as its name, so its hint goes into the description. The slider and
    // the lists have no caption and carry the hint as their name.
    EXPECT_EQ(find("Button3")->accessibleDescription(), "Prehranie súboru.");
    EXPECT_EQ(find("Label2")->accessibleDescription(), "Čas záznamu ktorý sa práve prehráva.");
    EXPECT_EQ(find("TrackBar1")->accessibleName(), "Posuvník na presun v zázname.");
    EXPECT_EQ(find("DriveComboBox1")->accessibleName(), "Disková jednotka.");
    EXPECT_EQ(find("DirectoryListBox1")->accessibleName(), "Adresár.");
    EXPECT_FALSE(find("FileListBox1")->accessibleName().isEmpty());
    EXPECT_FALSE(find("Gauge1")->accessibleName().isEmpty());
    EXPECT_TRUE(find("Button3")->toolTip().isEmpty());
    // Hints appear as tooltips only after this switch, while assistive technology gets them from
    // the start. The slider has no tooltip even then.
    form.switchHints(true);
    EXPECT_EQ(find("Button3")->toolTip(), "Prehranie súboru.");
    EXPECT_TRUE(find("TrackBar1")->toolTip().isEmpty());
}

} // namespace
} // namespace kd2::test
