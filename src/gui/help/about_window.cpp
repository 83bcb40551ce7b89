// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "gui/help/about_window.h"

#include "gui/widgets/choice_widgets.h"
#include "gui/widgets/fonts.h"
#include "gui/widgets/window_frame.h"

#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace kd2::gui {
namespace {

// A static text at its designed place; never narrower than its text, so no word is cut off when the
// replacement font runs wider than the design's.
QLabel* staticText(const char* name, const char* text, QRect place, QWidget* parent) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(name);
    place.setWidth(std::max(place.width(), label->sizeHint().width()));
    label->setGeometry(place);
    return label;
}

} // namespace

AboutWindow::AboutWindow(TForm2& form, const Dispatch& dispatch, QWidget* parent)
    : ModelDialog(form.Visible, parent, fixedWindowFlags(Qt::Dialog, false)), model_(form),
      dispatch_(dispatch) {
    setObjectName("TForm2");
    setWindowTitle(TForm2::Caption);
    setFont(windowFont());
    setFixedSize(351, 352);
    move(209, 116);
    picture();
    staticText("StaticText2", TForm2::StaticText2, {8, 192, 140, 17}, this);
    staticText("StaticText4", TForm2::StaticText4, {16, 216, 99, 17}, this);
    contact();
    okButton();
}

void AboutWindow::picture() {
    const std::string& bitmap = model_.Image1.bitmap;
    QImage image = QImage::fromData(reinterpret_cast<const uchar*>(bitmap.data()),
                                    static_cast<int>(bitmap.size()), "BMP");
    auto* label = new QLabel(this);
    label->setObjectName("Image1");
    label->setPixmap(QPixmap::fromImage(image));
    // Stretched over the area: the proportions change, as designed.
    label->setScaledContents(true);
    label->setGeometry(16, 8, model_.Image1.width, model_.Image1.height);
    label->setAccessibleName("Kodrava 2, Freeware");
}

void AboutWindow::contact() {
    auto* group = new QGroupBox(QString::fromUtf8(TForm2::GroupBox1), this);
    group->setObjectName("GroupBox1");
    group->setGeometry(16, 240, 321, 73);
    staticText("StaticText5", TForm2::StaticText5, {112, 16, 95, 17}, group);
    staticText("StaticText6", TForm2::StaticText6, {56, 32, 210, 17}, group);
    staticText("StaticText7", TForm2::StaticText7, {56, 48, 210, 17}, group);
}

void AboutWindow::okButton() {
    auto* ok = new ButtonWidget(model_.Button1, "Button1", dispatch_, this);
    ok->setGeometry(264, 320, 75, 21);
    // Lime on the usual light button face cannot be read; on the picture's night blue it can.
    QPalette palette = ok->palette();
    palette.setColor(QPalette::ButtonText, QColor(0, 255, 0));
    palette.setColor(QPalette::Button, QColor(16, 32, 84));
    ok->setPalette(palette);
    ok->setDefault(true);
}

} // namespace kd2::gui
