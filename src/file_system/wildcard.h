// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <algorithm>
#include <cstdint>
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

// A name's place in that order as far as its first 16 bytes tell it, made once per name: the bytes
// with letter case folded, big-endian and padded with zeros, so that comparing the integers compares
// the bytes. Keys that differ order their names as lessIgnoringCase does; equal keys leave it open.
struct CaseKey {
    std::uint64_t head, tail;
    std::size_t index;
};
CaseKey caseKey(std::string_view name, std::size_t index);
// Sorts keys into lessIgnoringCase's order of their names; `nameOf(index)` gives a key's name.
// Only names alike in their first 16 bytes are compared whole.
template <class NameOf> void sortCaseKeys(std::vector<CaseKey>& keys, const NameOf& nameOf) {
    std::sort(keys.begin(), keys.end(), [&](const CaseKey& a, const CaseKey& b) {
        if (a.head != b.head) return a.head < b.head;
        if (a.tail != b.tail) return a.tail < b.tail;
        return lessIgnoringCase(nameOf(a.index), nameOf(b.index));
    });
}
// Sorts by lessIgnoringCase, through the keys.
void sortIgnoringCase(std::vector<std::string>& names);

} // namespace kd2
