// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "controls/controls.h"
#include "controls/dialogs.h"
#include "controls/printer.h"
#include "help/help_topics.h"
#include "help/window_texts.h"
#include "settings/stored_settings.h"

#include <array>
#include <cstddef>
#include <string>

namespace kd2 {

// A read-only text view holding one help topic; only the shown topic's view is visible.
struct HelpView {
    explicit HelpView(std::string text) : Text(std::move(text)) {}
    const std::string Text;
    Prop<bool> Visible{false};
};

// The help window's model: a table of contents of twelve topic labels and a stack of views, one of
// them shown. It is never destroyed, so it reopens on the topic shown last.
class TForm4 {
  public:
    // `settings` is the main window's; its printing setting allows printing.
    explicit TForm4(const StoredSettings& settings);
    TForm4(const TForm4&) = delete;
    TForm4& operator=(const TForm4&) = delete;

    static constexpr const char* Caption = help_window_texts::Caption;

    // The table of contents. Its labels have no hint of their own and show this one.
    Control Panel1{help_window_texts::Panel1Hint};
    Label Label1{help_window_texts::Label1};
    // One a topic, in the order of `helpTopics`: the topic's label and its view.
    struct Topic {
        Label label;
        HelpView view;
    };
    std::array<Topic, HelpTopicCount> topics;

    Button Button1{help_window_texts::Button1.caption, help_window_texts::Button1.hint};
    Button Button2{help_window_texts::Button2.caption, help_window_texts::Button2.hint};

    // Whether the window is on the screen; closing clears it.
    Prop<bool> Visible{false};

    // Makes `topic` the shown one: what a click on its label does.
    void showTopic(std::size_t topic);
    // The shown topic: the one whose label is disabled.
    std::size_t shownTopic() const;

    // "Tisk": prints the shown topic on `printer` without a dialog, or tells through `dialogs` that
    // printing is switched off. A printer's failure escapes as PlatformError.
    void Button2Click(Printer& printer, Dialogs& dialogs);
    // "OK", and the close box.
    void Button1Click();

  private:
    const StoredSettings& settings_;
    Subscriptions handlers_;
};

} // namespace kd2
