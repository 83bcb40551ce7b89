// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "gui/main_window.h"

#include "main_window/main_window_texts.h"

#include "gui/pictures.h"
#include "gui/widgets/choice_widgets.h"
#include "gui/widgets/edit_widget.h"
#include "gui/widgets/fonts.h"
#include "gui/widgets/list_views.h"
#include "gui/widgets/progress_widgets.h"
#include "gui/widgets/status_bar_widget.h"
#include "gui/widgets/window_frame.h"

#include <QFrame>
#include <QLabel>

namespace kd2::gui {

namespace {
constexpr int ButtonWidth = 75;
// Also the height of the combo boxes and edit fields, so that a field and a button in one row
// share their top and bottom edges.
constexpr int ButtonHeight = 21;
constexpr int StatusBarHeight = 19;

// The rectangle is in the parent's coordinates. No layout manager is used in these builders, so
// moving or enlarging one panel does not shift its neighbours.
QFrame* makePanel(QWidget* parent, const char* name, int x, int y, int w, int h) {
    return raisedPanel(parent, name, {x, y, w, h});
}

// A caption of the layout that no handler touches.
QLabel* makeCaption(QWidget* parent, const char* name, const char* text, int x, int y) {
    // Owned by its parent like the other widgets built here: Qt deletes it with the panel, so the
    // callers keep no pointer to free.
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->move(x, y);
    // Without a layout nothing else fits the label to its text, and a longer caption would be cut
    // off. The size is taken from the font in force now; a later change of font would need another
    // call.
    label->adjustSize();
    return label;
}

// Hands back the pointer in its own type, not as a QWidget, so that a call can be wrapped round
// `new` and the result still stored in a typed member such as fileList_.
template <class W> W* place(W* widget, int x, int y, int w, int h) {
    widget->setGeometry(x, y, w, h);
    return widget;
}
} // namespace

// The order of the calls matters beyond the looks: Qt's default tab order is the order in which
// widgets are created, so the focus goes from the file column through the title bar and the inputs
// to the register.
void MainWindow::buildPanels(QWidget* client) {
    buildFileColumn(client);
    buildTitleBar(client);
    buildInputs(client);
    buildRegister(client);
    buildStatusBar(client);
}

// Stacks the controls in one column 113 wide, 8 from each side of the 129 wide panel.
void MainWindow::buildFileColumn(QWidget* client) {
    QFrame* p = makePanel(client, "Panel1", 8, 8, 129, 401);
    auto* drives = place(new DriveComboWidget(model_.DriveComboBox1, "DriveComboBox1", dispatch_, p), 8, 16,
                         113, ButtonHeight);
    place(new DirectoryListWidget(model_.DirectoryListBox1, "DirectoryListBox1", dispatch_, p), 8, 48, 113,
          97);
    // Kept in a member, like the drive box below, because code outside this builder needs to reach
    // it.
    fileList_ =
        place(new FileListWidget(model_.FileListBox1, "FileListBox1", dispatch_, p), 8, 160, 113, 209);
    auto* count = place(new LabelWidget(model_.Label1, "Label1", dispatch_, p), 8, 376, 113, 17);
    count->setFittedFont(countFont());
    firstFocus_ = drives;
}

// The first four buttons stand 40 apart from the left. The last starts at 440 and ends at 473,
// which leaves the same margin of 8 in the 481 wide panel; the title fits between them, from 208
// to 412.
void MainWindow::buildTitleBar(QWidget* client) {
    QFrame* p = makePanel(client, "Panel7", 144, 8, 481, 33);
    struct {
        // A reference, so each widget is bound to the window's own model and not to a copy that
        // would die with this table.
        Button& model;
        const char* name;
        Picture picture;
        int x;
    } pictureButtons[] = {{model_.BitBtn1, "BitBtn1", Picture::Help, 8},
                          {model_.BitBtn5, "BitBtn5", Picture::Viewer, 48},
                          {model_.BitBtn6, "BitBtn6", Picture::Player, 88},
                          {model_.BitBtn2, "BitBtn2", Picture::Author, 128},
                          {model_.BitBtn4, "BitBtn4", Picture::Exit, 440}};
    for (auto& b : pictureButtons) {
        auto* button = place(new ButtonWidget(b.model, b.name, dispatch_, p), b.x, 4, 33, 25);
        button->setIcon(pictureButtonIcon(b.picture));
        // The same 20 by 20 in which the pictures are drawn, so they are shown without scaling.
        button->setIconSize(QSize(20, 20));
    }
    auto* title = place(new QLabel(QString::fromUtf8(main_window_texts::Title), p), 208, 4, 204, 26);
    title->setObjectName(QStringLiteral("StaticText1"));
    title->setFont(titleFont());
    title->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void MainWindow::buildInputs(QWidget* client) {
    QFrame* extensions = makePanel(client, "Panel5", 144, 56, 153, 73);
    // A frame has no text of its own to be read out. Taking the name from the caption just made
    // keeps the spoken and the visible wording the same.
    extensions->setAccessibleName(
        makeCaption(extensions, "extensionsCaption", main_window_texts::ExtensionsCaption, 8, 2)->text());
    place(new ComboBoxWidget(model_.ComboBox1, "ComboBox1", dispatch_, extensions), 8, 16, 129, ButtonHeight);
    place(new ButtonWidget(model_.Button4, "Button4", dispatch_, extensions), 62, 45, ButtonWidth,
          ButtonHeight);

    QFrame* info = makePanel(client, "Panel6", 304, 56, 321, 73);
    // Of the panels built here this one alone is bound to a model of its own; the others are plain
    // frames whose children carry the models.
    bindControl(*info, model_.Panel6, "Panel6", false);
    info->setAccessibleName(makeCaption(info, "infoCaption", main_window_texts::InfoCaption, 8, 2)->text());
    place(new LabelWidget(model_.Label9, "Label9", dispatch_, info), 15, 16, 302, 14);
    place(new LabelWidget(model_.Label10, "Label10", dispatch_, info), 15, 32, 302, 14);
    place(new LabelWidget(model_.Label11, "Label11", dispatch_, info), 15, 48, 302, 14);

    // Each caption shares its x with the field below it (8, 144 and 232), so a field that is moved
    // needs its caption moved too.
    QFrame* p = makePanel(client, "Panel4", 144, 144, 481, 49);
    makeCaption(p, "nameCaption", main_window_texts::NameCaption, 8, 2);
    makeCaption(p, "indexCaption", main_window_texts::IndexCaption, 144, 2);
    makeCaption(p, "extensionCaption", main_window_texts::ExtensionCaption, 232, 2);
    place(new EditWidget(model_.Edit1, "Edit1", dispatch_, p), 8, 16, 121, ButtonHeight);
    place(new SpinEditWidget(model_.SpinEdit1, "SpinEdit1", dispatch_, p), 144, 16, 57, 22);
    place(new EditWidget(model_.Edit2, "Edit2", dispatch_, p), 232, 16, 65, ButtonHeight);
    place(new ButtonWidget(model_.Button6, "Button6", dispatch_, p), 312, 16, ButtonWidth, ButtonHeight);
    place(new ButtonWidget(model_.Button5, "Button5", dispatch_, p), 400, 16, ButtonWidth, ButtonHeight);
}

void MainWindow::buildRegister(QWidget* client) {
    QFrame* progress = makePanel(client, "Panel2", 144, 208, 481, 49);
    progress->setAccessibleName(
        makeCaption(progress, "progressCaption", main_window_texts::ProgressCaption, 8, 2)->text());
    // Built without dispatch, like the register and the gauge below and unlike the buttons beside
    // them.
    place(new ProgressBarWidget(model_.ProgressBar1, "ProgressBar1", progress), 8, 16, 377, 21);
    place(new ButtonWidget(model_.Button3, "Button3", dispatch_, progress), 400, 16, ButtonWidth,
          ButtonHeight);

    QFrame* p = makePanel(client, "Panel3", 144, 272, 481, 137);
    p->setAccessibleName(makeCaption(p, "registerCaption", main_window_texts::RegisterCaption, 8, 2)->text());
    // Ends at 113, which leaves 7 free above the gauge at 120; a taller register would run into
    // it.
    registerView_ =
        place(new RegisterView(model_.RichEdit1, model_.RichEdit1View, "RichEdit1", p), 8, 16, 377, 97);
    place(new GaugeWidget(model_.Gauge1, "Gauge1", p), 8, 120, 377, 9);
    place(new ButtonWidget(model_.Button2, "Button2", dispatch_, p), 400, 16, ButtonWidth, ButtonHeight);
    place(new ButtonWidget(model_.Button1, "Button1", dispatch_, p), 400, 40, ButtonWidth, ButtonHeight);
    place(new ButtonWidget(model_.Button7, "Button7", dispatch_, p), 400, 88, ButtonWidth, ButtonHeight);
}

void MainWindow::buildStatusBar(QWidget* client) {
    const std::vector<StatusBarWidget::PanelLook> looks = {{200, Qt::AlignLeft},
                                                           {55, Qt::AlignLeft},
                                                           {80, Qt::AlignLeft},
                                                           {100, Qt::AlignHCenter},
                                                           {200, Qt::AlignHCenter}};
    // A child of the client area itself and not of a panel, so it spans the full width. The y is
    // the client height less the bar's own height, which puts its lower edge on the bottom of the
    // window.
    place(new StatusBarWidget(model_.StatusBar1, looks, "StatusBar1", client), 0,
          ClientHeight - StatusBarHeight, ClientWidth, StatusBarHeight);
}

} // namespace kd2::gui
