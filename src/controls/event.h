// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "controls/subscription.h"

#include <functional>

namespace kd2 {

// What a control does when it is used (a click, a timer's tick): the handler its form wired. Wiring
// gives a handle, as a property's listener gets one, so a handler that reaches into a window or a
// model ends with them and is never called after. One handler answers at a time: the newest one
// wired, until its handle ends; then the one it stood in for answers again.
class Event {
  public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription wire(std::function<void()> handler) { return handlers_.add(std::move(handler)); }
    void raise() const { handlers_.notifyNewest(); }
    bool wired() const { return !handlers_.empty(); }

  private:
    Listeners handlers_;
};

} // namespace kd2
