// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace kd2 {

// The system colour a help view is painted in.
enum class ViewColour { ScrollBar, Menu };

// One row of the help window's table of contents: its label, its view and how the topic prints.
struct HelpTopic {
    std::string_view label;   // the label's control name
    std::string_view caption; // the label's text
    int top;                  // the label's top edge in the table of contents
    std::string_view view;    // the view's control name
    ViewColour colour;
    bool scrollBar; // whether the view has a vertical scroll bar
    std::string_view printTitle;
};

inline constexpr std::size_t HelpTopicCount = 12;

// The topics in the order of the table of contents.
extern const std::array<HelpTopic, HelpTopicCount> helpTopics;

// The fixed text of a topic, beginning with its heading line.
std::string_view helpText(std::size_t topic);

} // namespace kd2
