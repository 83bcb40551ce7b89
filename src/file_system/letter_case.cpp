// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "file_system/letter_case.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <locale.h>
#include <optional>
#include <wctype.h>

namespace kd2 {
namespace {

// The C library's Unicode letter tables, whatever locale the process runs in; none where the
// system lacks them, and then only ASCII letters change case.
locale_t unicodeTables() {
    static locale_t tables = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    return tables;
}

// One UTF-8 sequence at `at`: its code point and length, or length 0 when the bytes are not one.
struct CodePoint {
    char32_t value;
    std::size_t length;
};

CodePoint decode(std::string_view s, std::size_t at) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    unsigned char first = byte(at);
    std::size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC2 ? 2 : 0;
    if (length == 0 || first > 0xF4 || at + length > s.size()) return {0, 0};
    char32_t value = first & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) return {0, 0};
        value = (value << 6) | (byte(at + i) & 0x3F);
    }
    bool shortest = value >= (length == 2 ? 0x80u : length == 3 ? 0x800u : 0x10000u);
    if (!shortest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return {0, 0};
    return {value, length};
}

void encode(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
        return;
    }
    if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    }
    out += static_cast<char>(0x80 | (c & 0x3F));
}

// Each code point mapped by `change` (ASCII by `ascii`); bytes that are no UTF-8 kept.
template <class Ascii, class Change> std::string mapped(std::string_view name, Ascii ascii, Change change) {
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size();) {
        auto c = static_cast<unsigned char>(name[i]);
        if (c < 0x80) {
            out += ascii(static_cast<char>(c));
            ++i;
            continue;
        }
        CodePoint cp = decode(name, i);
        if (cp.length == 0 || !unicodeTables()) {
            out += name[i++];
            continue;
        }
        char32_t changed = change(cp.value);
        if (changed > 0x10FFFF || (changed >= 0xD800 && changed <= 0xDFFF)) changed = cp.value;
        encode(out, changed);
        i += cp.length;
    }
    return out;
}

char upperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

char turnedAscii(char c) {
    if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
    return c;
}

char32_t upper(char32_t c) {
    return static_cast<char32_t>(::towupper_l(static_cast<wint_t>(c), unicodeTables()));
}

char32_t turned(char32_t c) {
    char32_t u = upper(c);
    return u != c ? u : static_cast<char32_t>(::towlower_l(static_cast<wint_t>(c), unicodeTables()));
}

} // namespace

std::string caseFolded(std::string_view name) {
    for (char c : name)
        if (static_cast<unsigned char>(c) >= 0x80) return mapped(name, upperAscii, upper);
    // Camera names are ASCII: no decoding for them.
    std::string out(name);
    for (char& c : out)
        c = upperAscii(c);
    return out;
}

std::string caseTurned(std::string_view name) {
    return mapped(name, turnedAscii, turned);
}

std::string asciiCaseTurned(std::string_view name) {
    std::string out(name);
    for (char& c : out)
        c = turnedAscii(c);
    return out;
}

namespace {

constexpr std::uint64_t highBits = 0x8080808080808080ULL, bit5 = 0x2020202020202020ULL;

// Eight ASCII bytes each, alike but for the case of letters: where they differ, only in bit 5, and
// there a letter.
bool alikeWords(std::uint64_t x, std::uint64_t y) {
    std::uint64_t diff = x ^ y;
    if (diff == 0) return true;
    if (diff & ~bit5) return false;
    // Per byte, without carries (every byte is below 0x80): at least 'a', and above 'z'.
    std::uint64_t lower = x | bit5;
    std::uint64_t letter = (lower + 0x1F1F1F1F1F1F1F1FULL) & ~(lower + 0x0505050505050505ULL) & highBits;
    return ((diff << 2) & ~letter) == 0;
}

// The ASCII prefix alike but for letter case: true when all of it is ASCII and alike, false at the
// first ASCII difference, nothing when a byte is not ASCII before any difference.
std::optional<bool> asciiAlike(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    for (; i + 8 <= a.size(); i += 8) {
        std::uint64_t x, y;
        std::memcpy(&x, a.data() + i, 8);
        std::memcpy(&y, b.data() + i, 8);
        if ((x | y) & highBits) return std::nullopt;
        if (!alikeWords(x, y)) return false;
    }
    for (; i < a.size(); ++i) {
        auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if ((x | y) >= 0x80) return std::nullopt;
        if (upperAscii(static_cast<char>(x)) != upperAscii(static_cast<char>(y))) return false;
    }
    return true;
}

} // namespace

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() == b.size())
        if (auto alike = asciiAlike(a, b)) return *alike;
    // Letters outside ASCII may change length when folded (ſ to S): compare the folded forms.
    for (std::string_view s : {a, b})
        for (char c : s)
            if (static_cast<unsigned char>(c) >= 0x80) return caseFolded(a) == caseFolded(b);
    return false;
}

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && upperAscii(a[i]) != upperAscii(b[i])) return false;
    return true;
}

namespace {

// The bytes with bit 5 set: a letter's two cases become one, and other ASCII bytes at worst share a
// hash with one other. Eight bytes at a time; false when a byte is not ASCII.
bool blurCase(std::string_view name, char* out) {
    std::size_t i = 0;
    for (; i + 8 <= name.size(); i += 8) {
        std::uint64_t w;
        std::memcpy(&w, name.data() + i, 8);
        if (w & highBits) return false;
        w |= bit5;
        std::memcpy(out + i, &w, 8);
    }
    for (; i < name.size(); ++i) {
        if (static_cast<unsigned char>(name[i]) >= 0x80) return false;
        out[i] = static_cast<char>(name[i] | 0x20);
    }
    return true;
}

} // namespace

std::size_t hashIgnoringCase(std::string_view name) {
    char blurred[256];
    if (name.size() <= sizeof blurred && blurCase(name, blurred))
        return std::hash<std::string_view>{}(std::string_view(blurred, name.size()));
    // Folded first: a letter outside ASCII may fold to an ASCII one (ſ to S).
    std::string folded = caseFolded(name);
    std::string out(folded.size(), '\0');
    for (std::size_t i = 0; i < folded.size(); ++i)
        out[i] = static_cast<char>(folded[i] | 0x20);
    return std::hash<std::string_view>{}(out);
}

} // namespace kd2
