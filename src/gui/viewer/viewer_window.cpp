// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "gui/viewer/viewer_window.h"
#include "gui/qt_texts.h"

#include "gui/viewer/picture_view.h"
#include "gui/widgets/choice_widgets.h"
#include "gui/widgets/fonts.h"
#include "gui/widgets/list_views.h"
#include "gui/widgets/status_bar_widget.h"
#include "gui/widgets/window_frame.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace kd2::gui {

ViewerWindow::ViewerWindow(TForm5& model, const Dispatch& dispatch, QWidget* parent)
    : ModelDialog(model.Visible, parent, fixedWindowFlags(Qt::Dialog),
                  {dispatch, [&model] { model.FormShow(); }, [&model] { model.close(); }}),
      model_(model), dispatch_(dispatch) {
    static bool factoryInstalled = [] {
        QAccessible::installFactory(PictureViewAccessible::factory);
        return true;
    }();
    (void)factoryInstalled;
    setObjectName("TForm5");
    setWindowTitle(toQt(model.Caption));
    setSizeGripEnabled(false);
    setFont(windowFont());
    resize(632, 453);
    build();
}

void ViewerWindow::build() {
    buildFilePanel();
    buildPicturePanel();
    buildOptions();
    (new ButtonWidget(model_.Button1, "Button1", dispatch_, this))->setGeometry(544, 400, 75, 25);
    auto* handOver = new ButtonWidget(model_.Button2, "Button2", dispatch_, this);
    handOver->setGeometry(8, 408, 161, 25);
    // Tab goes down the left column first, as in the other windows: the file panel, then the
    // hand-over below it, then the picture and the options on the right.
    setTabOrder(findChild<QWidget*>("ComboBox1"), handOver);
    BevelledStatusBar& bar = model_.StatusBar1;
    std::vector<StatusBarWidget::PanelLook> looks;
    for (int width : bar.Widths)
        looks.push_back({width, Qt::AlignLeft});
    statusBar_ = new StatusBarWidget(bar, looks, "StatusBar1", this);
    // Panels 1 to 3 show an option by their bevel alone.
    for (std::size_t i = 0; i < bar.Lowered.size(); ++i)
        statusBar_->followBevel(i, bar.Lowered[i], i >= 1 && i <= 3);
    statusBar_->setGeometry(0, height() - 19, width(), 19);
}

void ViewerWindow::buildFilePanel() {
    QFrame* p = raisedPanel(this, "Panel1", {8, 8, 161, 393});
    (new DriveComboWidget(model_.DriveComboBox1, "DriveComboBox1", dispatch_, p))->setGeometry(8, 8, 145, 19);
    (new DirectoryListWidget(model_.DirectoryListBox1, "DirectoryListBox1", dispatch_, p))
        ->setGeometry(8, 32, 145, 97);
    auto* files = new FileListWidget(model_.FileListBox1, "FileListBox1", dispatch_, p);
    files->setGeometry(8, 136, 145, 209);
    // The list has no hint to name it by.
    files->setAccessibleName(QString::fromUtf8(qt_texts::ViewerFiles));
    auto* caption = new QLabel(toQt(model_.StaticText1.Caption()), p);
    caption->setObjectName("StaticText1");
    caption->setGeometry(8, 352, 44, 17);
    // A blank entry is a choice: the extension of files that have none.
    auto* extension =
        new ComboBoxWidget(model_.ComboBox1, "ComboBox1", dispatch_, p, ComboBoxWidget::Blanks::Entries);
    extension->setGeometry(8, 368, 145, 21);
    caption->setBuddy(extension);
}

void ViewerWindow::buildPicturePanel() {
    QFrame* p = raisedPanel(this, "Panel2", {176, 8, 449, 377});
    scrollBox_ = new QScrollArea(p);
    scrollBox_->setObjectName("ScrollBox1");
    scrollBox_->setAccessibleName(QString::fromUtf8(qt_texts::ViewerPicture));
    scrollBox_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    scrollBox_->setLineWidth(ScrollBox::Border);
    scrollBox_->setGeometry(8, 8, ScrollBox::Width, ScrollBox::Height);
    scrollBox_->setWidgetResizable(false);
    scrollBox_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scrollBox_->setWidget(new PictureView(model_.Image1, scrollBox_));
    followScrolling();
    follow(model_.ScrollBox1.AutoScroll, this, [](ViewerWindow* w) { w->followScrolling(); });
}

// Without auto-scroll the bars go and the view returns to the area's top-left corner.
void ViewerWindow::followScrolling() {
    Qt::ScrollBarPolicy policy =
        model_.ScrollBox1.AutoScroll() ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    scrollBox_->setHorizontalScrollBarPolicy(policy);
    scrollBox_->setVerticalScrollBarPolicy(policy);
    if (!model_.ScrollBox1.AutoScroll()) {
        scrollBox_->horizontalScrollBar()->setValue(0);
        scrollBox_->verticalScrollBar()->setValue(0);
    }
}

void ViewerWindow::buildOptions() {
    auto* group = new QGroupBox(toQt(model_.GroupBox1.Caption()), this);
    group->setObjectName("GroupBox1");
    group->setGeometry(176, 392, 281, 35);
    // The caption sits on the frame's top line, so the boxes fit inside 35 pixels as laid out.
    group->setStyleSheet("QGroupBox { border: 1px solid palette(mid); margin-top: 6px; }"
                         "QGroupBox::title { subcontrol-origin: margin; left: 8px; padding: 0 2px; }");
    // Each box keeps its place; it grows to show its whole caption in our font, up to the next box.
    // A style sheet gives the widgets under it the desktop's font, not the window's: set it again.
    auto place = [this](QWidget* box, int left, int width, int room) {
        box->setFont(font());
        box->setGeometry(left, 13, std::min(std::max(width, box->sizeHint().width()), room), 17);
    };
    place(new CheckBoxWidget(model_.CheckBox2, "CheckBox2", dispatch_, group), 16, 65, 104 - 16 - 2);
    place(new CheckBoxWidget(model_.CheckBox1, "CheckBox1", dispatch_, group), 104, 73, 192 - 104 - 2);
    place(new CheckBoxWidget(model_.CheckBox3, "CheckBox3", dispatch_, group), 192, 81, 281 - 192 - 2);
}

void ViewerWindow::showEvent(QShowEvent* event) {
    if (!placed_) {
        placed_ = true;
        centreOnScreen(*this);
    }
    ModelDialog::showEvent(event);
}

// The controls keep their places; only the status bar follows the bottom edge.
void ViewerWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (statusBar_) statusBar_->setGeometry(0, height() - 19, width(), 19);
}

} // namespace kd2::gui
