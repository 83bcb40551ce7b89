// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "controls/line_list.h"

#include "file_system/whole_file.h"
#include "messages/errors.h"

#include <algorithm>

namespace kd2 {

// Refills reuse the storage a list already has (the register buffer is loaded at every export),
// but a list that shrank far gives its storage back.
void LineList::prepareFor(std::size_t count) {
    if (lines_.capacity() > 2 * count + 64) std::vector<std::string>().swap(lines_);
    lines_.clear();
    lines_.reserve(count);
}

std::string LineList::get(long long index) const {
    return std::string(view(index));
}

std::string_view LineList::view(long long index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= lines_.size()) return {};
    return std::string_view(lines_[static_cast<std::size_t>(index)]).substr(0, MaxReadLength);
}

LineList& LineList::operator=(const LineList& other) {
    if (this != &other) lines_ = other.lines_;
    changed();
    return *this;
}

LineList& LineList::operator=(LineList&& other) noexcept {
    lines_ = std::move(other.lines_);
    changed();
    return *this;
}

void LineList::put(long long index, std::string text) {
    if (index < 0 || static_cast<std::size_t>(index) >= lines_.size()) return;
    lines_[static_cast<std::size_t>(index)] = std::move(text);
    changed();
}

void LineList::put(long long index, std::string_view text) {
    if (index < 0 || static_cast<std::size_t>(index) >= lines_.size()) return;
    lines_[static_cast<std::size_t>(index)].assign(text);
    changed();
}

void LineList::append(long long index, std::string_view text) {
    if (index < 0 || static_cast<std::size_t>(index) >= lines_.size()) return;
    std::string& line = lines_[static_cast<std::size_t>(index)];
    // What get would have read of it.
    if (line.size() > MaxReadLength) line.resize(MaxReadLength);
    line.append(text);
    changed();
}

void LineList::assign(const std::vector<std::string>& texts) {
    // Reserving the trailing line up front keeps a list of 100 000 names from doubling its storage.
    prepareFor(texts.size() + 1);
    lines_.insert(lines_.end(), texts.begin(), texts.end());
    lines_.emplace_back();
    changed();
}

void LineList::assign(std::vector<std::string>&& texts) {
    lines_ = std::move(texts);
    lines_.emplace_back();
    changed();
}

std::size_t LineList::countToFirstEmpty() const {
    std::size_t n = 0;
    while (n < lines_.size() && !lines_[n].empty())
        ++n;
    return n;
}

void LineList::extendTo(std::size_t count, const std::string& text) {
    if (lines_.size() < count) {
        lines_.resize(count, text);
        changed();
    }
}

void LineList::setText(std::string_view text) {
    // One line per CR LF, lone CR or lone LF, and one after the last break.
    std::size_t count = 1;
    for (std::size_t i = 0; i < text.size(); ++i)
        count += text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'));
    const char* p = text.data();
    const char* end = p + text.size();
    prepareFor(count);
    lines_.resize(count);
    std::size_t n = 0;
    for (;;) {
        const char* eol = p;
        while (eol != end && *eol != '\r' && *eol != '\n')
            ++eol;
        lines_[n++].assign(p, static_cast<std::size_t>(eol - p));
        if (eol == end) break;
        p = eol + 1;
        if (*eol == '\r' && p != end && *p == '\n') ++p;
    }
    changed();
}

std::string LineList::text() const {
    std::size_t total = 0;
    for (const auto& l : lines_)
        total += l.size() + 2;
    std::string out(total - 2, '\0');
    char* p = out.data();
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (i) {
            *p++ = '\r';
            *p++ = '\n';
        }
        p = std::copy(lines_[i].begin(), lines_[i].end(), p);
    }
    return out;
}

void LineList::load(const std::string& path) {
    setText(readWholeFile(path));
}

void LineList::save(const std::string& path) const {
    writeWholeFile(path, text());
}

} // namespace kd2
