#include "gui/player/player_window.h"

#include "controls/dialogs.h"
#include "gui/player/file_panel_binding.h"
#include "gui/player/player_binding.h"
#include "player/player_form.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTimer>

namespace kd2 {
namespace {

// The outer size the window is given counts its frame; what Qt sizes is the inside.
constexpr int FrameWidth = 8;
constexpr int InsideHeight = 224;

template <class W> W* place(W* widget, const char* name, QRect where) {
    widget->setObjectName(name);
    widget->setGeometry(where);
    return widget;
}

} // namespace

PlayerWindow::PlayerWindow(TForm6& form, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      form_(form), dialogs_(dialogs) {
    setObjectName("TForm6");
    setWindowTitle(QString::fromStdString(form_.Caption));
    setModal(true);
    // The places are laid out for the small dialog font of the desktop the window was drawn for.
    QFont small("Liberation Sans");
    small.setPixelSize(11);
    setFont(small);
    buildDisplay();
    buildTransport();
    buildCommands();
    buildFiles();
    buildMenuAndTimers();
    followShowing();
}

void PlayerWindow::run(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& e) {
        dialogs_.message(e.what());
    }
}

QFrame* PlayerWindow::panel(const char* name, QRect where) {
    auto* frame = place(new QFrame(this), name, where);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return frame;
}

// No button is the dialog's default: Enter presses only the button that has the focus.
QPushButton* PlayerWindow::button(QWidget* parent, const char* name, QRect where) {
    auto* b = place(new QPushButton(parent), name, where);
    b->setAutoDefault(false);
    return b;
}

QLabel* PlayerWindow::label(QWidget* parent, const char* name, QRect where) {
    return place(new QLabel(parent), name, where);
}

void PlayerWindow::buildDisplay() {
    QFrame* display = panel("Panel1", {8, 8, 337, 81});
    display->setAutoFillBackground(true);
    QPalette olive = display->palette();
    olive.setColor(QPalette::Window, colourOf(Colour::Olive));
    display->setPalette(olive);

    QLabel* file = label(display, "Label10", {6, 3, 273, 14});
    file->setTextFormat(Qt::PlainText);
    bindLabel(*file, form_.Label10);

    ColouredLabel* titles[] = {&form_.Label7, &form_.Label8, &form_.Label9};
    const char* titleNames[] = {"Label7", "Label8", "Label9"};
    ColouredLabel* times[] = {&form_.Label1, &form_.Label2, &form_.Label3};
    const char* timeNames[] = {"Label1", "Label2", "Label3"};
    for (int i = 0; i < 3; ++i) {
        int x = 6 + i * 92;
        bindLabel(*label(display, titleNames[i], {x, 18, 89, 13}), *titles[i]);
        QLabel* time = label(display, timeNames[i], {x, 27, 89, 37});
        QFont big = time->font();
        big.setPixelSize(32);
        time->setFont(big);
        time->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        bindLabel(*time, *times[i]);
    }

    ColouredLabel* states[] = {&form_.Label4, &form_.Label5, &form_.Label6};
    const char* stateNames[] = {"Label4", "Label5", "Label6"};
    for (int i = 0; i < 3; ++i) {
        QLabel* state = label(display, stateNames[i], {288, 18 + i * 15, 45, 14});
        QFont bold = state->font();
        bold.setBold(true);
        state->setFont(bold);
        bindStateLabel(*state, *states[i]);
    }

    auto* gauge = place(new QProgressBar(display), "Gauge1", {8, 67, 321, 10});
    gauge->setAccessibleName(QString::fromStdString(form_.Label8.Caption()));
    gauge->setStyleSheet("QProgressBar { border: none; background: rgb(128,128,0); }"
                         "QProgressBar::chunk { background: rgb(0,0,255); }");
    bindGauge(*gauge, form_.Gauge1);
}

void PlayerWindow::buildTransport() {
    QFrame* transport = panel("Panel2", {8, 96, 337, 73});
    auto dispatch = [this](const std::function<void()>& h) { run(h); };

    auto* track = place(new QSlider(Qt::Horizontal, transport), "TrackBar1", {4, 3, 329, 22});
    bindTrackBar(*track, form_.TrackBar1, dispatch);

    struct {
        Button& model;
        const char* name;
        QRect where;
    } buttons[] = {{form_.Button2, "Button2", {4, 26, 88, 23}},
                   {form_.Button3, "Button3", {96, 26, 56, 23}},
                   {form_.Button4, "Button4", {156, 26, 56, 23}},
                   {form_.Button5, "Button5", {216, 26, 56, 23}}};
    for (auto& b : buttons)
        bindButton(*button(transport, b.name, b.where), b.model, dispatch);

    auto* title = label(transport, "StaticText1", {4, 53, 50, 16});
    title->setText(QString::fromStdString(form_.StaticText1.Caption()));
    auto* goToPlay = place(new QCheckBox(transport), "CheckBox1", {54, 52, 114, 18});
    auto* choosePlay = place(new QCheckBox(transport), "CheckBox2", {170, 52, 164, 18});
    bindCheckBox(*goToPlay, form_.CheckBox1, dispatch);
    bindCheckBox(*choosePlay, form_.CheckBox2, dispatch);
}

void PlayerWindow::buildCommands() {
    QFrame* commands = panel("Panel4", {8, 176, 337, 41});
    auto dispatch = [this](const std::function<void()>& h) { run(h); };
    struct {
        Button& model;
        const char* name;
        QRect where;
    } buttons[] = {{form_.Button7, "Button7", {4, 8, 72, 25}},
                   {form_.Button6, "Button6", {80, 8, 124, 25}},
                   {form_.Button1, "Button1", {208, 8, 125, 25}}};
    for (auto& b : buttons)
        bindButton(*button(commands, b.name, b.where), b.model, dispatch);
}

void PlayerWindow::buildFiles() {
    QFrame* files = panel("Panel3", {352, 8, 161, 209});
    auto dispatch = [this](const std::function<void()>& h) { run(h); };
    bindDriveBox(*place(new QComboBox(files), "DriveComboBox1", {4, 4, 153, 22}), form_.DriveComboBox1,
                 dispatch);
    auto* directories = place(new QListWidget(files), "DirectoryListBox1", {4, 30, 153, 84});
    directories->setIconSize({16, 16});
    bindDirectoryList(*directories, form_.DirectoryListBox1, dispatch);
    auto* list = place(new QListWidget(files), "FileListBox1", {4, 118, 153, 87});
    list->setAccessibleName("Súbory WAV");
    bindFileList(*list, form_.FileListBox1, dispatch);
}

void PlayerWindow::buildMenuAndTimers() {
    auto dispatch = [this](const std::function<void()>& h) { run(h); };
    auto* menu = new QMenu(this);
    menu->setObjectName("PopupMenu1");
    auto* hide = menu->addAction(QString());
    hide->setObjectName("Schovaj1");
    auto* show = menu->addAction(QString());
    show->setObjectName("Zobrazsbory1");
    bindMenuItem(*hide, form_.Schovaj1, dispatch);
    bindMenuItem(*show, form_.Zobrazsbory1, dispatch);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, menu,
            [this, menu](QPoint at) { menu->popup(mapToGlobal(at)); });

    auto* blink = new QTimer(this);
    blink->setObjectName("Timer1");
    bindTimer(*blink, form_.Timer1, dispatch);
    auto* position = new QTimer(this);
    position->setObjectName("Timer2");
    bindTimer(*position, form_.Timer2, dispatch);
}

void PlayerWindow::followShowing() {
    QPointer<PlayerWindow> self(this);
    auto resize = [self] {
        if (self) self->setFixedSize(self->form_.Width() - FrameWidth, InsideHeight);
    };
    resize();
    form_.Width.onChange(resize);
    form_.Showing.onChange([self] {
        if (self && !self->form_.Showing() && self->isVisible()) self->done(QDialog::Accepted);
    });
}

void PlayerWindow::showEvent(QShowEvent* event) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    run([this] { form_.show(); });
    QDialog::showEvent(event);
}

void PlayerWindow::closeEvent(QCloseEvent* event) {
    if (form_.Showing()) run([this] { form_.close(); });
    event->accept();
}

void PlayerWindow::reject() {
    if (form_.Showing())
        run([this] { form_.close(); });
    else
        QDialog::reject();
}

} // namespace kd2
