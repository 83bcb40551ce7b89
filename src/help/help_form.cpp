// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "help/help_form.h"

#include <utility>

namespace kd2 {
namespace {

// Keeps the help window's topics so that the shown one has a visible view and a disabled label.
// Clicks on labels go to showTopic, which sets both on every topic; shownTopic and Button2Click
// then find the topic by its disabled label.
template <std::size_t... I> std::array<TForm4::Topic, HelpTopicCount> makeTopics(std::index_sequence<I...>) {
    return {TForm4::Topic{Label(std::string(helpTopics[I].caption)), HelpView(std::string(helpText(I)))}...};
}

} // namespace

TForm4::TForm4(const StoredSettings& settings)
    : topics(makeTopics(std::make_index_sequence<HelpTopicCount>())), settings_(settings) {
    for (std::size_t i = 0; i < topics.size(); ++i)
        handlers_ += topics[i].label.OnClick.wire([this, i] { showTopic(i); });
    handlers_ += Button1.OnClick.wire([this] { Button1Click(); });
    // The same state as showTopic(0) would give, so there is a shown topic before the first click.
    topics[0].label.Enabled.initialize(false);
    topics[0].view.Visible.initialize(true);
}

void TForm4::showTopic(std::size_t topic) {
    for (std::size_t i = 0; i < topics.size(); ++i) {
        // A number past the last topic would hide every view and enable every label.
        topics[i].view.Visible = i == topic;
        topics[i].label.Enabled = i != topic;
    }
}

std::size_t TForm4::shownTopic() const {
    for (std::size_t i = 0; i < topics.size(); ++i)
        if (!topics[i].label.Enabled()) return i;
    // Reached when no label is disabled; Button2Click prints nothing in that case.
    return 0;
}

void TForm4::Button2Click(Printer& printer, Dialogs& dialogs) {
    // Read at each click, so a change of the setting counts without building the window again.
    if (!settings_.on(&Settings::printingAllowed)) {
        dialogs.message(help_window_texts::NotAllowed);
        return;
    }
    for (std::size_t i = 0; i < topics.size(); ++i)
        if (!topics[i].label.Enabled())
            printer.print(std::string(helpTopics[i].printTitle), topics[i].view.Text);
}

void TForm4::Button1Click() {
    Visible = false;
}

} // namespace kd2
