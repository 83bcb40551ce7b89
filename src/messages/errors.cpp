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

} // namespace kd2
