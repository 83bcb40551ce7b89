#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kd2 {

// A file mask such as "*.JPG" or "*.bmp;*.dib": patterns separated by ";", matched with ASCII letter
// case ignored. "*" matches any run of characters, "?" exactly one. As on the desktop the masks come
// from, "*.*" matches every name and a pattern ending in "." (such as "*.") also matches names that
// have no extension at all.
class Wildcard {
  public:
    explicit Wildcard(std::string_view mask);
    bool matches(std::string_view name) const;

  private:
    std::vector<std::string> patterns_;
};

// ASCII letter case folded to lower case; every other byte stays.
inline char foldCase(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Ascending order with letter case ignored; names equal but for case are ordered by their bytes,
// so the order never depends on the order the directory gave them in.
bool lessIgnoringCase(std::string_view a, std::string_view b);

} // namespace kd2
