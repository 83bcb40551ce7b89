// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "controls/subscription.h"

#include <algorithm>

namespace kd2::detail {

struct ListenerEntry {
    explicit ListenerEntry(std::function<void()> f) : listener(std::move(f)) {}
    std::function<void()> listener;
    bool removed = false;
};

struct ListenerSlots {
    std::vector<std::shared_ptr<ListenerEntry>> entries;
};

} // namespace kd2::detail

namespace kd2 {

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        reset();
        slots_ = std::move(other.slots_);
        entry_ = std::move(other.entry_);
    }
    return *this;
}

void Subscription::reset() {
    auto owner = slots_.lock();
    auto entry = entry_.lock();
    slots_.reset();
    entry_.reset();
    if (!entry) return;
    entry->removed = true;
    if (!owner) return;
    auto& entries = owner->entries;
    entries.erase(std::remove(entries.begin(), entries.end(), entry), entries.end());
}

Subscription Listeners::add(std::function<void()> listener) {
    if (!slots_) slots_ = std::make_shared<detail::ListenerSlots>();
    auto entry = std::make_shared<detail::ListenerEntry>(std::move(listener));
    slots_->entries.push_back(entry);
    return Subscription(slots_, entry);
}

void Listeners::notify() const {
    if (!slots_ || slots_->entries.empty()) return;
    // Most properties have one listener, told at every step of a plan's progress: it is held alive
    // through its run without copying the list.
    if (slots_->entries.size() == 1) {
        const auto only = slots_->entries.front();
        if (!only->removed) only->listener();
        return;
    }
    // A copy holds each listener alive through its own run, and leaves the loop untouched by listeners
    // that come or go meanwhile, or by the property itself going.
    const auto entries = slots_->entries;
    for (const auto& entry : entries) {
        if (!entry->removed) entry->listener();
    }
}

void Listeners::notifyNewest() const {
    if (!slots_ || slots_->entries.empty()) return;
    // Held alive through its run, which may end its own handle.
    const auto newest = slots_->entries.back();
    newest->listener();
}

bool Listeners::empty() const {
    return !slots_ || slots_->entries.empty();
}

} // namespace kd2
