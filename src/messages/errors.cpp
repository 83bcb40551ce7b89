// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "messages/errors.h"

#include <cstring>

namespace kd2 {

std::string systemErrorText(const std::string& path, int err) {
    return path + ": " + std::strerror(err);
}

std::string describeSystemError(EnglishText what, const std::string& path, int err) {
    return std::string(tr(what)) + ": " + systemErrorText(path, err);
}

// The C library's own table, never looked up in a catalogue; a number it does not know gets the
// words its strerror has for one under the "C" locale.
std::string englishSystemText(int err) {
    if (const char* text = ::strerrordesc_np(err)) return text;
    return "Unknown error " + std::to_string(err);
}

std::string systemErrorName(int err) {
    if (const char* name = ::strerrorname_np(err)) return name;
    return std::to_string(err);
}

} // namespace kd2
