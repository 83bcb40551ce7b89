// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace kd2 {

namespace detail {
struct ListenerEntry;
struct ListenerSlots;
} // namespace detail

// A listener's hold on what it listens to: while it lives the listener hears every change, and
// destroying it (or reset()) ends the listening. It may outlive what it listens to; it then holds
// nothing.
class [[nodiscard]] Subscription {
  public:
    Subscription() = default;
    Subscription(Subscription&& other) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    void reset();
    // Whether it still listens: not reset, and what it listens to still there.
    bool listening() const { return !entry_.expired(); }

  private:
    friend class Listeners;
    Subscription(std::weak_ptr<detail::ListenerSlots> owner, std::weak_ptr<detail::ListenerEntry> entry)
        : slots_(std::move(owner)), entry_(std::move(entry)) {}

    std::weak_ptr<detail::ListenerSlots> slots_;
    std::weak_ptr<detail::ListenerEntry> entry_;
};

// The listeners of one property or list, told in the order they were added. A listener added while
// they are being told hears only later changes; one removed meanwhile is not told any more, and one
// that removes itself finishes its run.
class Listeners {
  public:
    Listeners() = default;
    Listeners(const Listeners&) = delete;
    Listeners& operator=(const Listeners&) = delete;

    Subscription add(std::function<void()> listener);
    void notify() const;
    // Tells only the newest listener still there.
    void notifyNewest() const;
    bool empty() const;

  private:
    std::shared_ptr<detail::ListenerSlots> slots_;
};

// The handles a model or a window keeps for the handlers it wired: they end with their owner.
class [[nodiscard]] Subscriptions {
  public:
    void add(Subscription s) { held_.push_back(std::move(s)); }
    void add(Subscriptions&& more) {
        for (Subscription& s : more.held_)
            held_.push_back(std::move(s));
        more.held_.clear();
    }
    Subscriptions& operator+=(Subscription s) {
        add(std::move(s));
        return *this;
    }
    void clear() { held_.clear(); }

  private:
    std::vector<Subscription> held_;
};

} // namespace kd2
