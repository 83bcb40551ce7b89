// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "gui/main_window.h"
#include "gui/widgets/list_views.h"
#include "main_window_fixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

namespace kd2::test {
namespace {

// What assistive technology does sets the state without typing or clicking: the model hears it all.
TEST_F(MainWindowTest, TextsSetWithoutTypingReachTheModel) {
    show();
    // setText() emits textChanged but not textEdited, so a window that listened only for typing
    // would miss this.
    find<QLineEdit>("Edit1")->setText("Foto");
    EXPECT_EQ(form().Edit1.Text(), "Foto");
    EXPECT_TRUE(form().Button6.Enabled());
    find<QSpinBox>("SpinEdit1")->setValue(7);
    EXPECT_EQ(form().SpinEdit1.Text(), "7");
    // The model's own change is shown and not heard back as the user's.
    form().Button6.Enabled = false;
    // Button6 was disabled just before, so finding it enabled afterwards shows that this
    // assignment ran the handler.
    form().Edit1.Text = "Obrazok";
    EXPECT_EQ(find<QLineEdit>("Edit1")->text(), "Obrazok");
    EXPECT_TRUE(form().Button6.Enabled()) << "only its own change handler ran";
}

TEST_F(MainWindowTest, TheSpinEditReportsItsLimitsAndStillTakesANumberBeyondThemWhileTyping) {
    show();
    auto* spin = find<QSpinBox>("SpinEdit1");
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(spin);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(a->valueInterface(), nullptr);
    EXPECT_EQ(a->valueInterface()->minimumValue().toInt(), 0);
    EXPECT_EQ(a->valueInterface()->maximumValue().toInt(), 9999);
    // Sets the value through the accessibility interface, the way a screen reader would, with no
    // key or mouse event.
    a->valueInterface()->setCurrentValue(42);
    EXPECT_EQ(form().SpinEdit1.Text(), "42");
    // The keys go to the line edit inside the spin box. Selecting all first makes the digits
    // replace the 42.
    auto* field = spin->findChild<QLineEdit*>();
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, "12345");
    // A plain QSpinBox with a maximum of 9999 would refuse the fifth digit; here the model sees
    // the text as typed.
    EXPECT_EQ(form().SpinEdit1.Text(), "12345");
    // Leaving the field is what applies the limit: 12345 becomes 9999.
    form().SpinEdit1.loseFocus();
    EXPECT_EQ(spin->text(), "9999");
}

TEST_F(MainWindowTest, EnterAndKeypadEnterPressTheFocusedButton) {
    show();
    auto* refresh = find<QAbstractButton>("Button6");
    form().Edit1.Text = "Foto";
    ASSERT_TRUE(refresh->isEnabled());
    refresh->setFocus();
    // Qt has separate key codes for the main Return key and the keypad's Enter, so both are
    // pressed.
    QTest::keyClick(refresh, Qt::Key_Return);
    EXPECT_FALSE(form().Button6.Enabled()) << "its handler ran";
    // The first press left the button disabled. Without a new text to enable it, the last check
    // would hold even if the keypad key did nothing.
    form().Edit1.Text = "Obrazok";
    QTest::keyClick(refresh, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(form().Button6.Enabled());
}

TEST_F(MainWindowTest, TheStatusBarIsOneWithItsPanelsAsChildren) {
    show();
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(find("StatusBar1"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role(), QAccessible::StatusBar);
    // child(1) below counts from zero, so it is the second of the five panels.
    ASSERT_EQ(bar->childCount(), 5);
    EXPECT_EQ(bar->child(1)->text(QAccessible::Name), "RENAME");
}

} // namespace
} // namespace kd2::test
