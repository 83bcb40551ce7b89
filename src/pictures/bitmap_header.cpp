// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "pictures/picture_cap.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>

namespace kd2 {
namespace {

long long little(const unsigned char* bytes, int count, bool isSigned) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | bytes[i];
    if (isSigned && count == 4) return std::int32_t(value);
    return value;
}

} // namespace

// Qt's reader refuses a bitmap whose sides pass its own limit without saying how large it is; the
// header says it, and the viewer tells the user.
QSize bitmapHeaderSize(const std::string& path) {
    unsigned char header[26] = {};
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(header), sizeof header)) return {};
    if (header[0] != 'B' || header[1] != 'M') return {};
    long long infoSize = little(header + 14, 4, false);
    long long width = 0, height = 0;
    if (infoSize == 12) {
        width = little(header + 18, 2, false);
        height = little(header + 20, 2, false);
    } else if (infoSize >= 40) {
        width = std::llabs(little(header + 18, 4, true));
        height = std::llabs(little(header + 22, 4, true));
    }
    if (width > 0x7fffffff || height > 0x7fffffff) return {};
    return {int(width), int(height)};
}

} // namespace kd2
