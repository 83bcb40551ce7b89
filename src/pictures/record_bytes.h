// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace kd2 {

// A metafile record's bytes, read little-endian. Every read is checked against the record's end: a
// field beyond it reads as 0, so a record that lies about its own layout draws nothing wrong from
// memory it does not own. Counts taken from a record are checked with fits() before they are used.
class RecordBytes {
  public:
    RecordBytes() = default;
    explicit RecordBytes(std::string_view bytes) : bytes_(bytes) {}
    std::size_t size() const { return bytes_.size(); }
    // Whether `count` items of `each` bytes lie whole within the record from `at`.
    bool fits(std::size_t at, std::uint64_t count, std::size_t each) const {
        return at <= size() && each > 0 && count <= (size() - at) / each;
    }
    std::uint8_t u8(std::size_t at) const { return fits(at, 1, 1) ? std::uint8_t(bytes_[at]) : 0; }
    std::uint16_t u16(std::size_t at) const { return std::uint16_t(read(at, 2)); }
    std::int16_t s16(std::size_t at) const { return std::int16_t(read(at, 2)); }
    std::uint32_t u32(std::size_t at) const { return std::uint32_t(read(at, 4)); }
    std::int32_t s32(std::size_t at) const { return std::int32_t(read(at, 4)); }
    float f32(std::size_t at) const {
        std::uint32_t v = u32(at);
        float f;
        std::memcpy(&f, &v, 4);
        return f;
    }
    // The bytes from `at` on, `count` of them at most; empty when `at` lies beyond the record.
    std::string_view slice(std::size_t at, std::size_t count = std::string_view::npos) const {
        if (at > size()) return {};
        return bytes_.substr(at, count);
    }

  private:
    std::uint64_t read(std::size_t at, std::size_t n) const {
        if (!fits(at, 1, n)) return 0;
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < n; ++i)
            v |= std::uint64_t(std::uint8_t(bytes_[at + i])) << (8 * i);
        return v;
    }
    std::string_view bytes_;
};

} // namespace kd2
