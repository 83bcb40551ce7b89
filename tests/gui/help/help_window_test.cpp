// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "support/scripted_dialogs.h"
#include "gui/help/help_window.h"
#include "gui/pdf_reading.h"
#include "gui/qt_printer.h"
#include "help/broken_printer.h"
#include "help/window_texts.h"
#include "support/settings_lines.h"
#include "support/temp_dir.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QEventLoop>
#include <QFrame>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace kd2::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Drives the help window, built on a TForm4 model, through its topic links, buttons, hints and
// accessibility interfaces. The fixture opens a window before each test; a click on a link changes
// the model's shown topic, and the tests check that views and links follow it. Settings, model and
// window stay connected: a test changes the settings or the model's hints and expects the open
// window to act on it. The table helpTopics supplies names, places and titles, and helpText the
// texts.
QString qs(std::string_view s) {
    // The size is passed along because a string_view need not end in a null.
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

class HelpWindowTest : public ::testing::Test {
  protected:
    StoredSettings settings{{}, LineList(15, "False")};
    TForm4 form{settings};
    RecordingPrinter printer;
    ScriptedDialogs dialogs;
    Prop<CursorShape> cursor;
    // Declared last, so the window goes before the model, printer and dialogs it was built with.
    std::unique_ptr<gui::HelpWindow> window;

    void SetUp() override { open(); }

    void open(Printer* with = nullptr) {
        // The new window is built before the assignment destroys the old one, so for a moment two
        // windows share one model. The model outlives both, which lets a test check what a new
        // window takes over from it.
        window = std::make_unique<gui::HelpWindow>(form, with ? *with : printer, dialogs,
                                                   gui::generalErrorHandler(dialogs, cursor));
        window->show();
    }
    template <class W> W* child(const char* name) const {
        W* w = window->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Only the pointer is handed on, so the names in the table must end in a null.
    QPushButton* link(std::size_t topic) const { return child<QPushButton>(helpTopics[topic].label.data()); }
    QPlainTextEdit* view(std::size_t topic) const {
        return child<QPlainTextEdit>(helpTopics[topic].view.data());
    }
    std::vector<std::size_t> visibleViews() const {
        std::vector<std::size_t> shown;
        // isVisible is true only when the parents are visible as well, so a hidden window gives an
        // empty list whatever topic is chosen.
        for (std::size_t i = 0; i < HelpTopicCount; ++i)
            if (view(i)->isVisible()) shown.push_back(i);
        return shown;
    }
};

TEST_F(HelpWindowTest, ControlsSitWhereTheDesignPutsThem) {
    EXPECT_EQ(window->windowTitle(), "Nápoveda");
    EXPECT_EQ(window->size(), QSize(632, 453));
    EXPECT_EQ(child<QFrame>("Panel1")->geometry(), QRect(8, 8, 129, 401));
    EXPECT_EQ(child<QFrame>("Panel2")->geometry(), QRect(144, 8, 481, 401));
    EXPECT_EQ(child<QPushButton>("Button2")->geometry(), QRect(456, 424, 75, 25));
    EXPECT_EQ(child<QPushButton>("Button1")->geometry(), QRect(544, 424, 75, 25));
    EXPECT_EQ(child<QPushButton>("Button2")->text(), "Tisk");
    EXPECT_EQ(child<QPushButton>("Button1")->text(), "OK");
    EXPECT_EQ(child<QLabel>("Label1")->pos(), QPoint(8, 24));
    EXPECT_EQ(child<QLabel>("Label1")->text(), "Obsah:");
    for (std::size_t i = 0; i < HelpTopicCount; ++i) {
        EXPECT_EQ(link(i)->parentWidget()->objectName(), "Panel1");
        EXPECT_EQ(link(i)->pos(), QPoint(16, helpTopics[i].top)) << helpTopics[i].caption;
        EXPECT_EQ(link(i)->text(), qs(helpTopics[i].caption));
        EXPECT_GE(link(i)->width(), link(i)->sizeHint().width()) << "the caption is not cut off";
        // The panel is 129 wide, with columns 0 to 128; a link may reach column 127 at most, so
        // the last one stays free.
        EXPECT_LE(link(i)->geometry().right(), 129 - 2) << helpTopics[i].caption << " stays inside its panel";
        EXPECT_EQ(view(i)->parentWidget()->objectName(), "Panel2");
        // The view leaves 8 pixels on every side of Panel2: 8 + 465 + 8 is 481 and 8 + 385 + 8 is
        // 401.
        EXPECT_EQ(view(i)->geometry(), QRect(8, 8, 465, 385));
    }
}

TEST_F(HelpWindowTest, CanBeMinimisedAndResizedButNotMaximised) {
    Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    // Larger than the designed 632 by 453, so a layout that stretched or moved the controls would
    // show up in the button's place.
    window->resize(700, 500);
    EXPECT_EQ(window->size(), QSize(700, 500));
    EXPECT_EQ(child<QPushButton>("Button1")->geometry(), QRect(544, 424, 75, 25))
        << "controls keep their places";
}

TEST_F(HelpWindowTest, AClickOnATopicShowsItsTextAlone) {
    EXPECT_THAT(visibleViews(), ElementsAre(0u));
    EXPECT_FALSE(link(0)->isEnabled());
    // Topic 0 comes last because its link is disabled at first, and click() does nothing on a
    // disabled button. By then another topic is shown and the link works again.
    for (std::size_t topic : {6u, 10u, 11u, 0u}) {
        link(topic)->click();
        EXPECT_THAT(visibleViews(), ElementsAre(topic));
        for (std::size_t i = 0; i < HelpTopicCount; ++i)
            EXPECT_EQ(link(i)->isEnabled(), i != topic);
        EXPECT_EQ(form.shownTopic(), topic);
    }
}

TEST_F(HelpWindowTest, SpaceOnAFocusedTopicShowsIt) {
    link(9)->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ");
    // A push button clicks when Space is released, so the press alone would not change the topic.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ");
    QApplication::sendEvent(link(9), &press);
    QApplication::sendEvent(link(9), &release);
    EXPECT_EQ(form.shownTopic(), 9u);
    EXPECT_THAT(visibleViews(), ElementsAre(9u));
}

TEST_F(HelpWindowTest, ReopensOnTheTopicShownLast) {
    link(2)->click();
    child<QPushButton>("Button1")->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_FALSE(form.Visible());

    // OK only hid the window, so the same object can be shown again and must bring the model's
    // Visible back to true.
    window->show();
    EXPECT_TRUE(form.Visible());
    EXPECT_THAT(visibleViews(), ElementsAre(2u)) << "the same window, shown again";
    window->close();
    EXPECT_FALSE(form.Visible()) << "the close box closes it as OK does";

    // The topic is kept in the model, not in the window, so a newly built window also starts on
    // topic 2.
    open();
    EXPECT_THAT(visibleViews(), ElementsAre(2u)) << "a window built anew from the same model";
    EXPECT_FALSE(link(2)->isEnabled());
}

TEST_F(HelpWindowTest, TopicsWithoutAScrollBarFitTheirView) {
    for (std::size_t i = 0; i < HelpTopicCount; ++i) {
        // Each view is brought to the front first, so that its scroll range is measured while it
        // is shown.
        link(i)->click();
        QPlainTextEdit* v = view(i);
        EXPECT_EQ(v->verticalScrollBarPolicy(),
                  helpTopics[i].scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        if (!helpTopics[i].scrollBar) {
            // The range is worked out even when the bar is hidden. A maximum of 0 means that no
            // line lies below the view, where a reader without a bar could miss it.
            EXPECT_EQ(v->verticalScrollBar()->maximum(), 0) << helpTopics[i].caption << " runs past its view";
        }
        EXPECT_TRUE(v->isReadOnly());
        EXPECT_EQ(v->toPlainText().toStdString(), helpText(i));
    }
}

TEST_F(HelpWindowTest, TheLastTwoTopicsUseTheMenuColour) {
    QColor scrollBar = view(0)->palette().color(QPalette::Base);
    QColor menu = view(10)->palette().color(QPalette::Base);
    EXPECT_NE(scrollBar, menu);
    // Topics from 10 on share one background and those before it share the other, so each view is
    // compared with the first of its group.
    for (std::size_t i = 0; i < HelpTopicCount; ++i)
        EXPECT_EQ(view(i)->palette().color(QPalette::Base), i >= 10 ? menu : scrollBar)
            << helpTopics[i].caption;
}

TEST_F(HelpWindowTest, TiskPrintsTheShownTopicOrSaysPrintingIsOff) {
    link(6)->click();
    child<QPushButton>("Button2")->click();
    EXPECT_THAT(printer.jobs, IsEmpty());
    EXPECT_THAT(dialogs.texts(), ElementsAre(help_window_texts::NotAllowed));

    settings = withLine(settings, 8, "True");
    child<QPushButton>("Button2")->click();
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0].title, "Napoveda-Hlasprog");
    EXPECT_EQ(printer.jobs[0].text, helpText(6));
    // The one message is still that of the refused first click.
    EXPECT_EQ(dialogs.texts().size(), 1u) << "no message when it prints";
    EXPECT_TRUE(window->isVisible()) << "the window stays open";
}

TEST_F(HelpWindowTest, APrinterErrorIsShownAndTheWindowStays) {
    BrokenPrinter broken;
    open(&broken);
    settings = withLine(settings, 8, "True");
    child<QPushButton>("Button2")->click();
    // The printer's error has to arrive as a dialog by way of the handler the window was given,
    // and not escape from the click.
    EXPECT_THAT(dialogs.texts(), ElementsAre("printer not found"));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(HelpWindowTest, EachPrintedPdfCarriesItsTopicsTitle) {
    TempDir out;
    const std::string file = out.file("topic.pdf");
    auto pdf = gui::QtPrinter::toPdf(QString::fromStdString(file));
    open(pdf.get());
    settings = withLine(settings, 8, "True");
    for (std::size_t i = 0; i < HelpTopicCount; ++i) {
        link(i)->click();
        child<QPushButton>("Button2")->click();
        // Every topic is printed to the same path, so the file is read right after its click,
        // before the next topic takes its place.
        EXPECT_EQ(pdfInfo(file, "Title"), helpTopics[i].printTitle);
        // The heading is the first line of the text; without a line break, find gives npos and
        // substr takes the whole text.
        std::string heading(helpText(i).substr(0, helpText(i).find('\n')));
        EXPECT_THAT(pdfText(file), HasSubstr(heading));
        // The leading "0" keeps std::stoi from throwing on an empty answer: that becomes 0 and
        // fails the check, while "3" becomes "03" and still reads as 3.
        EXPECT_GE(std::stoi("0" + pdfInfo(file, "Pages")), 1);
    }
}

// What a resting pointer shows over `widget`: the hint of the nearest widget that has one, if any.
QString hintShownOver(QWidget* widget) {
    QHelpEvent rest(QEvent::ToolTip, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(widget, &rest);
    // Qt passes a tooltip event on to the parents until one accepts it. Both conditions are
    // needed, since a hint shown earlier may still be on screen when nobody accepts this event.
    return rest.isAccepted() && QToolTip::isVisible() ? QToolTip::text() : QString();
}

TEST_F(HelpWindowTest, HintsFollowTheSwitchAndAlwaysReachAssistiveTechnology) {
    auto* ok = child<QPushButton>("Button1");
    auto* contents = child<QFrame>("Panel1");
    EXPECT_EQ(ok->toolTip(), "");
    EXPECT_EQ(ok->accessibleDescription(), "Zatvorenie okna nápoveda");
    // Only the model is changed; the open window must take the new value over by itself.
    form.Button1.ShowHint = true;
    form.Panel1.ShowHint = true;
    EXPECT_EQ(ok->toolTip(), "Zatvorenie okna nápoveda");
    EXPECT_EQ(contents->toolTip(), qs(form.Panel1.Hint));
    EXPECT_EQ(link(3)->toolTip(), "") << "a topic label has no hint of its own";
    EXPECT_EQ(hintShownOver(link(3)), qs(form.Panel1.Hint)) << "it shows the table of contents' hint";
    form.Panel1.ShowHint = false;
    EXPECT_EQ(hintShownOver(link(3)), "");
    form.Button1.ShowHint = false;
    EXPECT_EQ(ok->toolTip(), "");
}

TEST_F(HelpWindowTest, TopicsArePressableByAssistiveTechnology) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(link(4));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Button);
    EXPECT_EQ(a->text(QAccessible::Name), "Režim RENAME");
    // The link has no tooltip of its own, so its description carries the panel's hint, and does so
    // while hints are switched off.
    EXPECT_EQ(a->text(QAccessible::Description), qs(form.Panel1.Hint));
    ASSERT_NE(a->actionInterface(), nullptr);
    // The press animates the button and clicks when the animation ends.
    QEventLoop loop;
    QObject::connect(link(4), &QPushButton::clicked, &loop, &QEventLoop::quit);
    // If the click never comes, this ends the loop after 5 seconds and the check of the shown
    // topic fails, instead of the test hanging.
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    loop.exec();
    EXPECT_EQ(form.shownTopic(), 4u);
    // The link of the shown topic is disabled, and assistive technology has to be told so too.
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(link(4))->state().disabled);
}

TEST_F(HelpWindowTest, TheShownTextIsReadableByAScreenReader) {
    link(7)->click();
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(view(7));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(QAccessible::Name), "Import");
    ASSERT_NE(a->textInterface(), nullptr);
    // Reads the text through the accessibility interface, as a screen reader does, and not from
    // the widget.
    QString all = a->textInterface()->text(0, a->textInterface()->characterCount());
    EXPECT_TRUE(all.startsWith("Import:")) << all.left(40).toStdString();
    EXPECT_TRUE(a->state().readOnly);
    // Without this flag the keyboard could not move through or select text in a read-only view.
    EXPECT_TRUE(view(7)->textInteractionFlags() & Qt::TextSelectableByKeyboard);
}

} // namespace
} // namespace kd2::test
