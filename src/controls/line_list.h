// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "controls/subscription.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kd2 {

// An indexed list of text lines with the rules of a multi-line text control:
// it always holds at least one line, reads past the end give the empty text,
// writes past the end change nothing, and filling from N texts gives N + 1 lines.
class LineList {
  public:
    static constexpr std::size_t MaxReadLength = 4096;

    LineList() : lines_(1) {}
    // A list of `count` lines holding `text` each, as a control is laid out at design time.
    LineList(std::size_t count, const std::string& text) : lines_(count ? count : 1, text) {}
    // A copy takes the lines, not the listeners; an assignment keeps the target's listeners and
    // tells them, as any other change does.
    LineList(const LineList& other) : lines_(other.lines_) {}
    LineList(LineList&& other) noexcept : lines_(std::move(other.lines_)) {}
    LineList& operator=(const LineList& other);
    LineList& operator=(LineList&& other) noexcept;

    // Told after every change, whatever made it, as a control tells its view: a view that shows
    // the lines repaints once the handler that changed them is done, not once a line.
    Subscription onChange(std::function<void()> listener) const {
        return listeners_.add(std::move(listener));
    }

    std::size_t size() const { return lines_.size(); }

    // The line's text (at most MaxReadLength bytes), or the empty text past the end.
    std::string get(long long index) const;
    // The same text without a copy, valid until the list changes.
    std::string_view view(long long index) const;
    // The whole line without the read limit, for the screen and for saving.
    const std::string& line(std::size_t index) const { return lines_[index]; }
    void put(long long index, std::string text);
    void put(long long index, std::string_view text);
    void put(long long index, const char* text) { put(index, std::string_view(text)); }
    // As put(index, get(index) + text), without copying the line.
    void append(long long index, std::string_view text);
    void assign(const std::vector<std::string>& texts);
    void assign(std::vector<std::string>&& texts);
    void clear() {
        lines_.assign(1, std::string());
        changed();
    }
    // Lines up to the first empty one.
    std::size_t countToFirstEmpty() const;
    // Appends lines of `text`; for the few places that must extend a list on purpose.
    void extendTo(std::size_t count, const std::string& text);

    // Splits at CR LF, lone CR or lone LF; a text ending in a line break gets an empty last line.
    void setText(std::string_view text);
    // The lines joined by CR LF, no break after the last.
    std::string text() const;

    // Throws PlatformError when the file cannot be read or written.
    void load(const std::string& path);
    void save(const std::string& path) const;

    const std::vector<std::string>& lines() const { return lines_; }

  private:
    void prepareFor(std::size_t count);
    void changed() const { listeners_.notify(); }

    std::vector<std::string> lines_;
    // Listening does not change the lines: a view of a const list listens too.
    mutable Listeners listeners_;
};

} // namespace kd2
