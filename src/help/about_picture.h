// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <string>

namespace kd2 {

inline constexpr int AboutPictureWidth = 500;
inline constexpr int AboutPictureHeight = 300;

// The about window's picture: a 500 x 300, 24-bit, uncompressed Windows bitmap file, made once.
const std::string& aboutPicture();

} // namespace kd2
