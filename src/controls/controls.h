// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "controls/event.h"
#include "controls/prop.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kd2 {

// The properties every visible control shares.
struct Control {
    explicit Control(std::string hint = {}) : Hint(std::move(hint)) {}
    Prop<bool> Enabled{true};
    Prop<bool> ShowHint{false};
    std::string Hint;
};

struct Label : Control {
    explicit Label(std::string caption = {}, std::string hint = {})
        : Control(std::move(hint)), Caption(std::move(caption)) {}
    Prop<std::string> Caption;
    Event OnClick;
    void click() {
        if (Enabled()) OnClick.raise();
    }
};

// A push button. click() is what a user's press does: nothing while the button is disabled.
struct Button : Control {
    Button(std::string caption, std::string hint, bool enabled = true)
        : Control(std::move(hint)), Caption(std::move(caption)) {
        Enabled = enabled;
    }
    Prop<std::string> Caption;
    Event OnClick;
    void click() {
        if (Enabled()) OnClick.raise();
    }
};

struct Edit : Control {
    Edit(std::string text, std::string hint) : Control(std::move(hint)), Text(std::move(text)) {}
    Prop<std::string> Text;
};

// A check box: setting Checked from the program runs the click listeners exactly when the state changes.
struct CheckBox : Control {
    CheckBox(std::string caption, std::string hint, bool checked)
        : Control(std::move(hint)), Caption(std::move(caption)), Checked(checked) {}
    std::string Caption;
    Prop<bool> Checked;
    // What a user's click does: toggles, unless the box is disabled.
    void click() {
        if (Enabled()) Checked = !Checked();
    }
};

struct MenuItem {
    MenuItem(std::string caption, bool checked = false) : Caption(std::move(caption)), Checked(checked) {}
    std::string Caption;
    // What the item does, for the status bar and assistive technology; none for most items.
    std::string Hint;
    Prop<bool> Checked;
    Prop<bool> Enabled{true};
    Event OnClick;
    void click() {
        if (Enabled()) OnClick.raise();
    }
};

// An editable drop-down list.
struct ComboBox : Control {
    ComboBox(std::vector<std::string> items, std::string text, std::string hint)
        : Control(std::move(hint)), Items(std::move(items)), Text(std::move(text)) {}
    std::vector<std::string> Items;
    Prop<std::string> Text;
    // Choosing an entry puts its text into the edit part.
    void choose(std::size_t index) { Text = Items.at(index); }
};

// A bar with a maximum and a position (progress bar and gauge alike).
struct ProgressIndicator : Control {
    using Control::Control;
    Prop<long long> Max{100};
    Prop<long long> Position{0};
};

struct StatusBar : Control {
    explicit StatusBar(std::vector<std::string> texts) {
        for (auto& t : texts)
            Panels.emplace_back(std::make_unique<Prop<std::string>>(std::move(t)));
    }
    Prop<std::string>& panel(std::size_t i) { return *Panels.at(i); }
    const Prop<std::string>& panel(std::size_t i) const { return *Panels.at(i); }
    std::vector<std::unique_ptr<Prop<std::string>>> Panels;
};

enum class CursorShape { Arrow, Wait };

} // namespace kd2
