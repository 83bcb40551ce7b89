// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "file_system/wildcard.h"

#include <algorithm>

namespace kd2 {
namespace {

// Matches file names against masks and puts them in order, folding only ASCII letters in both. A
// Wildcard splits its mask once; each name is then tried against the patterns until one fits, as a
// glob first and then by the rule for a trailing dot. Sorting works on integer keys and falls back
// on lessIgnoringCase for ties, so caseKey and lessIgnoringCase must keep ranking bytes alike.
bool endsWithIgnoringCase(std::string_view name, std::string_view suffix) {
    if (name.size() < suffix.size()) return false;
    name.remove_prefix(name.size() - suffix.size());
    for (std::size_t i = 0; i < suffix.size(); ++i)
        if (foldCase(name[i]) != foldCase(suffix[i])) return false;
    return true;
}

// Iterative glob match with one backtrack point: linear in practice for file-name masks.
bool globMatch(std::string_view pattern, std::string_view name) {
    // "*" and plain text, as every extension mask is: the name must end in that text, and the
    // backtracking below would try every position of the name to find that out.
    if (!pattern.empty() && pattern[0] == '*' &&
        std::none_of(pattern.begin() + 1, pattern.end(), [](char c) { return c == '*' || c == '?'; }))
        return endsWithIgnoringCase(name, pattern.substr(1));
    // starP is the last "*" met and starN the place in the name where its run ends; a mismatch
    // lengthens that run by one. With "a*b?" and "abcbd", "b?" first takes "bc" and leaves "d"
    // over, so the run grows to "bc" and "b?" takes "bd".
    std::size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || foldCase(pattern[p]) == foldCase(name[n]))) {
            ++p;
            ++n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

bool patternMatches(std::string_view pattern, std::string_view name) {
    if (pattern == "*.*") return true;
    if (globMatch(pattern, name)) return true;
    // "*." fails on "README" as a glob, for want of the dot; without its dot it is "*", which
    // fits.
    if (!pattern.empty() && pattern.back() == '.' && name.find('.') == std::string_view::npos)
        return globMatch(pattern.substr(0, pattern.size() - 1), name);
    return false;
}

} // namespace

Wildcard::Wildcard(std::string_view mask) {
    std::size_t start = 0;
    for (;;) {
        std::size_t semi = mask.find(';', start);
        // Empty parts are dropped, so "*.bmp;;*.dib" gives two patterns and an empty mask gives
        // none, which matches no name.
        std::string_view part = mask.substr(start, semi == std::string_view::npos ? semi : semi - start);
        if (!part.empty()) patterns_.emplace_back(part);
        if (semi == std::string_view::npos) break;
        start = semi + 1;
    }
}

bool Wildcard::matches(std::string_view name) const {
    for (const auto& p : patterns_)
        if (patternMatches(p, name)) return true;
    return false;
}

bool lessIgnoringCase(std::string_view a, std::string_view b) {
    std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        char x = foldCase(a[i]), y = foldCase(b[i]);
        // Compared unsigned, as the keys are: where char is signed, UTF-8 bytes from 0x80 up would
        // otherwise sort before ASCII.
        if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    }
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

CaseKey caseKey(std::string_view name, std::size_t index) {
    unsigned char folded[16] = {};
    std::size_t n = std::min<std::size_t>(name.size(), 16);
    for (std::size_t i = 0; i < n; ++i)
        folded[i] = static_cast<unsigned char>(foldCase(name[i]));
    // The first byte lands in the highest bits: "AB" gives 0x6162000000000000.
    auto word = [&](int at) {
        std::uint64_t w = 0;
        for (int i = 0; i < 8; ++i)
            w = (w << 8) | folded[at + i];
        return w;
    };
    return {word(0), word(8), index};
}

void sortIgnoringCase(std::vector<std::string>& names) {
    std::vector<CaseKey> keys;
    keys.reserve(names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        keys.push_back(caseKey(names[i], i));
    sortCaseKeys(keys, [&](std::size_t i) -> std::string_view { return names[i]; });
    // The names may be moved only now, since the sort reads them through their indexes.
    std::vector<std::string> sorted;
    sorted.reserve(names.size());
    for (const auto& k : keys)
        sorted.push_back(std::move(names[k.index]));
    names = std::move(sorted);
}

} // namespace kd2
