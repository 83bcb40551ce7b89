// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "gui/player/player_window.h"
#include "gui/qt_texts.h"

#include "controls/dialogs.h"
#include "gui/widgets/choice_widgets.h"
#include "gui/widgets/coloured_label.h"
#include "gui/widgets/fonts.h"
#include "gui/widgets/list_views.h"
#include "gui/widgets/menu_action.h"
#include "gui/widgets/progress_widgets.h"
#include "gui/widgets/timer_driver.h"
#include "gui/widgets/track_bar_widget.h"
#include "gui/widgets/window_frame.h"
#include "player/player_form.h"

#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QMenu>
#include <QTimer>

namespace kd2::gui {

namespace {

// The outer size the window is given counts its frame; what Qt sizes is the inside.
constexpr int FrameWidth = 8;
// The lower edge of the panels is at 217 (176 + 41 on the left, 8 + 209 on the right), which
// leaves 7 below them. A taller panel needs this raised, as the window cannot be resized by the
// user.
constexpr int InsideHeight = 224;

// Sets the object name as well, for plain Qt widgets that do not take one in their constructor.
template <class W> W* place(W* widget, const char* name, QRect where) {
    widget->setObjectName(name);
    widget->setGeometry(where);
    return widget;
}

} // namespace

// The form is captured by reference in the functions given to ModelDialog, so it must outlive the
// window. The order of the build calls is also the default tab order: transport, commands, then
// files.
PlayerWindow::PlayerWindow(TForm6& form, const Dispatch& dispatch, QWidget* parent)
    // Closing succeeds also when the settings cannot be written: the error is shown, the window goes.
    : ModelDialog(form.Showing, parent, fixedWindowFlags(Qt::Dialog),
                  {dispatch, [&form] { form.show(); }, [&form] { form.close(); }}),
      model_(form), dispatch_(dispatch) {
    setObjectName("TForm6");
    setWindowTitle(toQt(model_.Caption));
    // The places are laid out for the small dialog font of the desktop the window was drawn for.
    setFont(windowFont());
    buildDisplay();
    buildTransport();
    buildCommands();
    buildFiles();
    buildMenuAndTimers();
    followShowing();
}

void PlayerWindow::buildDisplay() {
    QFrame* display = raisedPanel(this, "Panel1", {8, 8, 337, 81});
    // A child widget does not paint its own background by default; without this the olive set
    // below would not show.
    display->setAutoFillBackground(true);
    QPalette olive = display->palette();
    // The palette passes down to the children, so the labels created after it start from the
    // display's colours.
    olive.setColor(QPalette::Window, colourOf(Colour::Olive));
    display->setPalette(olive);

    (new ColouredLabelWidget(model_.Label10, "Label10", dispatch_, display))->setGeometry(6, 3, 273, 14);
    struct {
        ColouredLabel& title;
        const char* titleName;
        ColouredLabel& time;
        const char* timeName;
    } columns[] = {{model_.Label7, "Label7", model_.Label1, "Label1"},
                   {model_.Label8, "Label8", model_.Label2, "Label2"},
                   {model_.Label9, "Label9", model_.Label3, "Label3"}};
    // The columns start at 6, 98 and 190. Each is 89 wide with a gap of 3, so the last ends at
    // 279, level with the line above them.
    int x = 6;
    for (auto& c : columns) {
        (new ColouredLabelWidget(c.title, c.titleName, dispatch_, display))->setGeometry(x, 18, 89, 13);
        auto* time = new ColouredLabelWidget(c.time, c.timeName, dispatch_, display);
        time->setGeometry(x, 27, 89, 37);
        QFont big = time->font();
        // Given in pixels and not points, so that the digits keep fitting the label's fixed height
        // of 37 at any screen resolution.
        big.setPixelSize(32);
        time->setFont(big);
        time->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        x += 92;
    }

    struct {
        ColouredLabel& model;
        const char* name;
    } lamps[] = {{model_.Label4, "Label4"}, {model_.Label5, "Label5"}, {model_.Label6, "Label6"}};
    // The lamps stand at 18, 33 and 48: 14 high with one pixel between them, to the right of the
    // last column.
    int y = 18;
    for (auto& l : lamps) {
        auto* lamp =
            new ColouredLabelWidget(l.model, l.name, dispatch_, display, ColouredLabelWidget::Kind::Lamp);
        lamp->setGeometry(288, y, 45, 14);
        QFont bold = lamp->font();
        bold.setBold(true);
        lamp->setFont(bold);
        y += 15;
    }

    GaugeLook look{colourOf(Colour::Olive), colourOf(Colour::Blue), false};
    auto* gauge = new GaugeWidget(model_.Gauge1, "Gauge1", display, look);
    gauge->setGeometry(8, 67, 321, 10);
    // A gauge has no text to be known by, so it borrows the title of the middle column as it reads
    // at this moment.
    gauge->setAccessibleName(toQt(model_.Label8.Caption()));

    // Red and maroon on olive differ in hue alone, which many eyes cannot tell apart: a dark edge
    // under each text keeps the display's colours and lets its letters stand out.
    for (QLabel* text : display->findChildren<QLabel*>()) {
        // Created anew for each label, because a widget takes ownership of its effect and an
        // effect can serve one widget only. The loop stands at the end since findChildren sees
        // just the labels that exist by then; one added after it would have no edge.
        auto* edge = new QGraphicsDropShadowEffect(text);
        // With no blur and an offset of one pixel the shadow is a hard black copy of the letters,
        // down and to the right.
        edge->setBlurRadius(0);
        edge->setOffset(1, 1);
        edge->setColor(Qt::black);
        text->setGraphicsEffect(edge);
    }
}

void PlayerWindow::buildTransport() {
    QFrame* transport = raisedPanel(this, "Panel2", {8, 96, 337, 73});
    (new TrackBarWidget(model_.TrackBar1, "TrackBar1", dispatch_, transport))->setGeometry(4, 3, 329, 22);

    // Laid out from the left with gaps of 4: the first ends at 92 and the next begins at 96. A
    // wider button means moving those after it.
    struct {
        Button& model;
        const char* name;
        QRect where;
    } buttons[] = {{model_.Button2, "Button2", {4, 26, 88, 23}},
                   {model_.Button3, "Button3", {96, 26, 56, 23}},
                   {model_.Button4, "Button4", {156, 26, 56, 23}},
                   {model_.Button5, "Button5", {216, 26, 56, 23}}};
    for (auto& b : buttons)
        (new ButtonWidget(b.model, b.name, dispatch_, transport))->setGeometry(b.where);

    auto* title =
        place(new QLabel(toQt(model_.StaticText1.Caption()), transport), "StaticText1", {4, 53, 50, 16});
    auto* goToPlay = new CheckBoxWidget(model_.CheckBox1, "CheckBox1", dispatch_, transport);
    goToPlay->setGeometry(54, 52, 114, 18);
    // Joins the static text to the check box: a mnemonic in the text would move the focus there,
    // and assistive technology can tell that the two belong together.
    title->setBuddy(goToPlay);
    (new CheckBoxWidget(model_.CheckBox2, "CheckBox2", dispatch_, transport))->setGeometry(170, 52, 164, 18);
}

void PlayerWindow::buildCommands() {
    QFrame* commands = raisedPanel(this, "Panel4", {8, 176, 337, 41});
    // Fills the row exactly: with gaps of 4 the last button ends at 333, 4 short of the panel's
    // edge.
    struct {
        Button& model;
        const char* name;
        QRect where;
    } buttons[] = {{model_.Button7, "Button7", {4, 8, 72, 25}},
                   {model_.Button6, "Button6", {80, 8, 124, 25}},
                   {model_.Button1, "Button1", {208, 8, 125, 25}}};
    for (auto& b : buttons)
        (new ButtonWidget(b.model, b.name, dispatch_, commands))->setGeometry(b.where);
}

void PlayerWindow::buildFiles() {
    // Starts to the right of the other panels, which end at 345. The window's width follows the
    // model, so at an inside width of 352 or less this panel lies outside the window and is not
    // seen, though its widgets still exist.
    QFrame* files = raisedPanel(this, "Panel3", {352, 8, 161, 209});
    (new DriveComboWidget(model_.DriveComboBox1, "DriveComboBox1", dispatch_, files))
        ->setGeometry(4, 4, 153, 22);
    (new DirectoryListWidget(model_.DirectoryListBox1, "DirectoryListBox1", dispatch_, files))
        ->setGeometry(4, 30, 153, 84);
    auto* list = new FileListWidget(model_.FileListBox1, "FileListBox1", dispatch_, files);
    list->setGeometry(4, 118, 153, 87);
    // The list has no hint to name it by.
    list->setAccessibleName(QString::fromUtf8(qt_texts::PlayerFiles));
}

void PlayerWindow::buildMenuAndTimers() {
    auto* menu = new QMenu(this);
    menu->setObjectName("PopupMenu1");
    menu->addAction(menuAction(model_.Schovaj1, "Schovaj1", false, dispatch_, menu));
    menu->addAction(menuAction(model_.Zobrazsbory1, "Zobrazsbory1", false, dispatch_, menu));
    // Qt emits customContextMenuRequested under this policy only; with the default one the
    // connection below would never fire.
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The point arrives in the window's coordinates while popup wants those of the screen. With
    // the menu as context object the connection ends when the menu is destroyed, so the lambda
    // cannot use a dead pointer.
    connect(this, &QWidget::customContextMenuRequested, menu,
            [this, menu](QPoint at) { menu->popup(mapToGlobal(at)); });
    // The window is the parent, so the timers stop and go with it.
    driveTimer(model_.Timer1, dispatch_, this)->setObjectName("Timer1");
    driveTimer(model_.Timer2, dispatch_, this)->setObjectName("Timer2");
}

void PlayerWindow::followShowing() {
    // The model's width counts the frame: a Width of 360 makes an inside of 352. The lambda
    // captures nothing and takes the window as its argument, so the same function serves the first
    // sizing and the listener.
    auto resize = [](PlayerWindow* w) { w->setFixedSize(w->model_.Width() - FrameWidth, InsideHeight); };
    resize(this);
    // Lets the form widen or narrow the open window just by setting its Width; the height stays
    // fixed.
    follow(model_.Width, this, resize);
}

void PlayerWindow::showEvent(QShowEvent* event) {
    // Runs at each show event, not just the first, and before the base class handles it.
    centreOnScreen(*this);
    ModelDialog::showEvent(event);
}

} // namespace kd2::gui
