// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "controls/subscription.h"

#include <functional>
#include <utility>

namespace kd2 {

// A control property. Assigning a different value notifies every listener, exactly as user input
// would; assigning the value it already holds does nothing. Listeners run in the order they were added
// (see Listeners).
template <class T> class Prop {
  public:
    Prop() = default;
    explicit Prop(T initial) : value_(std::move(initial)) {}
    Prop(const Prop&) = delete;
    Prop& operator=(const Prop&) = delete;

    const T& operator()() const { return value_; }
    const T& get() const { return value_; }

    void set(const T& v) {
        if (v == value_) return;
        value_ = v;
        notify();
    }
    void set(T&& v) {
        if (v == value_) return;
        value_ = std::move(v);
        notify();
    }
    Prop& operator=(const T& v) {
        set(v);
        return *this;
    }
    Prop& operator=(T&& v) {
        set(std::move(v));
        return *this;
    }

    // Gives the property its value at creation, before anyone could see it change: notifies nobody.
    void initialize(T v) { value_ = std::move(v); }

    // Listens until the handle is destroyed.
    Subscription onChange(std::function<void()> f) { return listeners_.add(std::move(f)); }

  private:
    void notify() { listeners_.notify(); }

    T value_{};
    Listeners listeners_;
};

} // namespace kd2
