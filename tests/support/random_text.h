// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <random>
#include <string>
#include <vector>

namespace kd2::test {

// Seeded random texts for the property tests: every run draws the same cases, so a failure names its
// seed and comes back.
class RandomText {
  public:
    explicit RandomText(unsigned seed) : engine_(seed) {}

    int number(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
    bool chance(int percent) { return number(1, 100) <= percent; }
    template <class T> const T& pick(const std::vector<T>& from) {
        return from[static_cast<std::size_t>(number(0, static_cast<int>(from.size()) - 1))];
    }
    // Bytes of any value but the line breaks, which would make two lines of one.
    std::string bytes(int maxLength) {
        std::string out(static_cast<std::size_t>(number(0, maxLength)), '\0');
        for (auto& c : out) {
            do
                c = static_cast<char>(number(0, 255));
            while (c == '\r' || c == '\n');
        }
        return out;
    }
    // One of `texts` or, now and then, random bytes.
    std::string line(const std::vector<std::string>& texts, int maxBytes = 8) {
        return chance(80) ? pick(texts) : bytes(maxBytes);
    }
    // The lines joined by one kind of line break, the final one there or not.
    std::string joined(const std::vector<std::string>& lines) {
        const std::string eol = pick<std::string>({"\r\n", "\n", "\r"});
        std::string out;
        for (std::size_t i = 0; i < lines.size(); ++i)
            out += (i ? eol : "") + lines[i];
        if (!lines.empty() && chance(70)) out += eol;
        return out;
    }

  private:
    std::mt19937 engine_;
};

} // namespace kd2::test
