// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "support/scripted_dialogs.h"
#include "gui/help/about_window.h"
#include "help/about_picture.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace kd2::test {
namespace {

// Shows the about window, built on a TForm2 model, and checks its layout, picture, colours and
// closing. SetUp shows the window before each test, so the tests start from a visible window and a
// model that says so too. Controls are looked up by object name through child, and the picture
// test compares painted pixels with the source image through near. The window is declared after
// the model, dialogs and cursor it is built from, so it is destroyed before them.
class AboutWindowTest : public ::testing::Test {
  protected:
    TForm2 form;
    ScriptedDialogs dialogs;
    Prop<CursorShape> cursor;
    std::unique_ptr<gui::AboutWindow> window =
        std::make_unique<gui::AboutWindow>(form, gui::generalErrorHandler(dialogs, cursor));

    void SetUp() override { window->show(); }

    template <class W> W* child(const char* name) const {
        // A wrong name and a wrong widget type both give null here; the message names the control
        // that was asked for.
        W* w = window->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
};

bool near(QColor a, QColor b) {
    // The three channel differences are added up, so 24 is the limit for all together: 8 off in
    // red, green and blue still passes, 9 off in each makes 27 and fails.
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) <=
           24;
}

TEST_F(AboutWindowTest, ControlsSitWhereTheDesignPutsThem) {
    EXPECT_EQ(window->windowTitle(), "Autor");
    EXPECT_EQ(window->size(), QSize(351, 352));
    // Equal minimum and maximum sizes are what fixes the size of a Qt window.
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "not resizable";
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(child<QLabel>("Image1")->geometry(), QRect(16, 8, 321, 177));
    EXPECT_EQ(child<QGroupBox>("GroupBox1")->geometry(), QRect(16, 240, 321, 73));
    EXPECT_EQ(child<QGroupBox>("GroupBox1")->title(), "Kontakt:");
    EXPECT_EQ(child<QPushButton>("Button1")->geometry(), QRect(264, 320, 75, 21));
    struct Text {
        const char* name;
        // Places are relative to the parent, so the three texts in GroupBox1 count from its
        // corner, not from the window's.
        QPoint place;
        const char* text;
        const char* parent;
    };
    for (const Text& t : {Text{"StaticText2", {8, 192}, TForm2::StaticText2, "TForm2"},
                          Text{"StaticText4", {16, 216}, TForm2::StaticText4, "TForm2"},
                          Text{"StaticText5", {112, 16}, TForm2::StaticText5, "GroupBox1"},
                          Text{"StaticText6", {56, 32}, TForm2::StaticText6, "GroupBox1"},
                          Text{"StaticText7", {56, 48}, TForm2::StaticText7, "GroupBox1"}}) {
        auto* label = child<QLabel>(t.name);
        EXPECT_EQ(label->pos(), t.place) << t.name;
        EXPECT_EQ(label->text(), QString::fromUtf8(t.text));
        EXPECT_EQ(label->parentWidget()->objectName(), t.parent) << t.name;
        EXPECT_GE(label->width(), label->sizeHint().width()) << t.name << " is cut off";
        // right() is the last column the label covers. In the 321 wide GroupBox1 it may be at most
        // 319, which leaves column 320 free for the frame.
        EXPECT_LE(label->geometry().right(), label->parentWidget()->width() - 2)
            << t.name << " leaves its frame";
    }
}

TEST_F(AboutWindowTest, ThePictureIsShrunkToFillItsAreaWithoutKeepingProportions) {
    auto* area = child<QLabel>("Image1");
    // The pixmap keeps its full size and is scaled only when painted: 500 to 321 across is 0.642,
    // 300 to 177 down is 0.59.
    EXPECT_EQ(area->pixmap().size(), QSize(500, 300));
    EXPECT_TRUE(area->hasScaledContents());
    QImage original = QImage::fromData(reinterpret_cast<const uchar*>(aboutPicture().data()),
                                       static_cast<int>(aboutPicture().size()), "BMP");
    // Grabbing renders the label, so the comparison below sees the scaled result and not the
    // stored pixmap.
    QImage shown = area->grab().toImage();
    ASSERT_EQ(shown.size(), QSize(321, 177));
    // Points in flat parts of the picture: corners, a card's face, its gold edge, the lowest row.
    for (QPoint p : {QPoint(2, 2), QPoint(497, 2), QPoint(50, 182), QPoint(78, 135), QPoint(250, 297)}) {
        // Multiplying before dividing keeps the integer arithmetic from giving 0. Point (497, 2)
        // lands on (319, 1) and (250, 297) on (160, 175), both inside the 321 by 177 area.
        QPoint q(p.x() * 321 / 500, p.y() * 177 / 300);
        EXPECT_TRUE(near(shown.pixelColor(q), original.pixelColor(p)))
            << "(" << p.x() << ", " << p.y() << ") shown at (" << q.x() << ", " << q.y() << ")";
    }
}

TEST_F(AboutWindowTest, OkIsLimeAndTheRestInTheNormalTextColour) {
    auto* ok = child<QPushButton>("Button1");
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_EQ(ok->palette().color(QPalette::ButtonText), QColor(0, 255, 0));
    // Lime needs a dark face to be read: ask for a luminance contrast of at least 4.5 to 1.
    auto luminance = [](QColor c) {
        // Undoes the sRGB curve, since luminance is a weighted sum of linear light and not of
        // stored colour values.
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    double text = luminance(ok->palette().color(QPalette::ButtonText));
    double face = luminance(ok->palette().color(QPalette::Button));
    // The lighter of the two goes on top, so the ratio is at least 1 either way. Lime has a
    // luminance of 0.7152, so the face may reach about 0.12: 0.7652 / 0.17 is 4.5.
    EXPECT_GE((std::max(text, face) + 0.05) / (std::min(text, face) + 0.05), 4.5);
    EXPECT_EQ(child<QLabel>("StaticText2")->palette().color(QPalette::WindowText),
              window->palette().color(QPalette::WindowText));
}

TEST_F(AboutWindowTest, OkAndTheCloseBoxBothClose) {
    EXPECT_TRUE(form.Visible());
    child<QPushButton>("Button1")->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(form.Visible());
    // Shown again so that the second way of closing also starts from a visible window and a
    // visible model.
    window->show();
    EXPECT_TRUE(form.Visible());
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(form.Visible());
}

TEST_F(AboutWindowTest, ThePictureHasANameForAssistiveTechnology) {
    // A label that holds a picture has no text to be read out, so its name has to be set
    // explicitly.
    EXPECT_FALSE(child<QLabel>("Image1")->accessibleName().isEmpty());
}

} // namespace
} // namespace kd2::test
