// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "gui/help/help_window.h"

#include "gui/help/help_view.h"
#include "gui/help/topic_link.h"
#include "gui/widgets/choice_widgets.h"
#include "gui/widgets/fonts.h"
#include "gui/widgets/window_frame.h"
#include "messages/errors.h"

#include <QFrame>
#include <QLabel>

namespace kd2::gui {

HelpWindow::HelpWindow(TForm4& form, Printer& printer, Dialogs& dialogs, const Dispatch& dispatch,
                       QWidget* parent)
    : ModelDialog(form.Visible, parent, fixedWindowFlags(Qt::Dialog)), model_(form), printer_(printer),
      dialogs_(dialogs), dispatch_(dispatch) {
    setObjectName("TForm4");
    setWindowTitle(TForm4::Caption);
    setFont(windowFont());
    // The border may be dragged; the controls keep their places, as the design has no layout.
    resize(632, 453);
    centreOnScreen(*this);
    // Qt takes the Tab order from the order in which the widgets are made, so the topics come
    // first, then the texts, then the buttons.
    contents();
    texts();
    buttons();
}

void HelpWindow::contents() {
    QFrame* frame = raisedPanel(this, "Panel1", {8, 8, 129, 401});
    frame->setFont(designFont({"Times New Roman", "Liberation Serif"}, 13));
    frame->setCursor(Qt::WhatsThisCursor);
    bindControl(*frame, model_.Panel1, "Panel1", false);
    frame->setAccessibleName("Obsah");

    auto* heading = new LabelWidget(model_.Label1, "Label1", dispatch_, frame);
    QFont font = designFont({"Times New Roman", "Liberation Serif"}, 16);
    font.setItalic(true);
    font.setUnderline(true);
    heading->setFont(font);
    heading->move(8, 24);
    heading->resize(heading->sizeHint());

    // model_.topics and helpTopics are matched by index, so both must list the same topics in the
    // same order, and helpTopics may not be the shorter one.
    for (std::size_t i = 0; i < model_.topics.size(); ++i) {
        auto* link = new TopicLink(model_.topics[i].label, helpTopics[i].label.data(), model_.Panel1,
                                   dispatch_, frame);
        link->move(16, helpTopics[i].top);
        // TopicLink's constructor has already connected its own handler to clicked, and Qt calls
        // handlers in the order they were connected, so the model is given the click before the
        // focus looks for the shown topic.
        connect(link, &QPushButton::clicked, this, [this] { focusShownTopic(); });
    }
}

void HelpWindow::focusShownTopic() {
    // The text is found by its object name, which HelpTextView sets from the same helpTopics
    // entry. When no topic is visible, the focus stays where it is.
    for (std::size_t i = 0; i < model_.topics.size(); ++i)
        if (model_.topics[i].view.Visible())
            if (auto* view = findChild<QWidget*>(toQt(helpTopics[i].view)))
                view->setFocus(Qt::OtherFocusReason);
}

void HelpWindow::showEvent(QShowEvent* event) {
    // The window may not be active yet; Qt then remembers the widget and gives it the focus on
    // activation.
    focusShownTopic();
    ModelDialog::showEvent(event);
}

void HelpWindow::texts() {
    QFrame* frame = raisedPanel(this, "Panel2", {144, 8, 481, 401});
    frame->setFont(designFont({"Arial", "Liberation Sans"}, 13));
    for (std::size_t i = 0; i < model_.topics.size(); ++i) {
        auto* view = new HelpTextView(model_.topics[i].view, helpTopics[i], frame);
        // The texts all lie on the same spot, and each follows its own model's Visible. Across, 8
        // + 465 leaves 8 of the panel's 481 free on the right.
        view->setGeometry(8, 8, 465, 385);
    }
}

void HelpWindow::buttons() {
    // Printing needs the printer and the dialogs, which the window holds; the model outlives the
    // window, and the handler ends with it.
    handlers_ += model_.Button2.OnClick.wire([this] { model_.Button2Click(printer_, dialogs_); });
    (new ButtonWidget(model_.Button2, "Button2", dispatch_, this))->setGeometry(456, 424, 75, 25);
    (new ButtonWidget(model_.Button1, "Button1", dispatch_, this))->setGeometry(544, 424, 75, 25);
}

} // namespace kd2::gui
