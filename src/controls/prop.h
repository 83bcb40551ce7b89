#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace kd2 {

// A control property. Assigning a different value notifies every listener, exactly as user input
// would; assigning the value it already holds does nothing. Listeners run in the order they were added.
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

    void onChange(std::function<void()> f) { listeners_.push_back(std::move(f)); }

  private:
    void notify() {
        if (listeners_.empty()) return;
        // Copy, so a listener that adds a listener does not invalidate the loop.
        auto listeners = listeners_;
        for (auto& f : listeners)
            f();
    }

    T value_{};
    std::vector<std::function<void()>> listeners_;
};

} // namespace kd2
