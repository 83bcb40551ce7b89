#include "controls/line_list.h"

#include "controls/errors.h"
#include "controls/whole_file.h"

namespace kd2 {

std::string LineList::get(long long index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= lines_.size()) return {};
    const std::string& s = lines_[static_cast<std::size_t>(index)];
    return s.size() <= MaxReadLength ? s : s.substr(0, MaxReadLength);
}

void LineList::put(long long index, std::string text) {
    if (index < 0 || static_cast<std::size_t>(index) >= lines_.size()) return;
    lines_[static_cast<std::size_t>(index)] = std::move(text);
}

void LineList::assign(std::vector<std::string> texts) {
    lines_ = std::move(texts);
    lines_.emplace_back();
}

std::size_t LineList::countToFirstEmpty() const {
    std::size_t n = 0;
    while (n < lines_.size() && !lines_[n].empty())
        ++n;
    return n;
}

void LineList::extendTo(std::size_t count, const std::string& text) {
    if (lines_.size() < count) lines_.resize(count, text);
}

void LineList::setText(std::string_view text) {
    std::vector<std::string> lines;
    lines.reserve(text.size() / 16 + 1);
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c != '\r' && c != '\n') continue;
        lines.emplace_back(text.substr(start, i - start));
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    lines.emplace_back(text.substr(start));
    lines_ = std::move(lines);
}

std::string LineList::text() const {
    std::size_t total = 0;
    for (const auto& l : lines_)
        total += l.size() + 2;
    std::string out;
    out.reserve(total);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (i) out += "\r\n";
        out += lines_[i];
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
