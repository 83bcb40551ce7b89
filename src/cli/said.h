// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "messages/texts.h"

#include <string>

namespace kd2 {

// A text of ours twice: in English for scripts, which read the same bytes under every locale, and in
// the language of the messages for the user's stderr.
struct Said {
    std::string english, local;
};

template <class... Args> Said said(const char* text, const Args&... args) {
    return {fmt::format(fmt::runtime(text), args...), tr(text, args...)};
}

} // namespace kd2
