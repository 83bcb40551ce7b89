// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "messages/texts.h"

#include <stdexcept>
#include <string>

namespace kd2 {

// An error of a platform operation (file, directory, rename). Handlers let it escape; the dispatcher
// of the window's events shows its text to the user and the handler ends there.
class PlatformError : public std::runtime_error {
  public:
    // A text shown as it stands (one of the tool's own Slovak messages).
    using std::runtime_error::runtime_error;
    // A text of ours in the language of the messages, then ": " and its detail (a path, the
    // system's text).
    PlatformError(EnglishText what, const std::string& detail)
        : std::runtime_error(std::string(tr(what)) + ": " + detail) {}
};

// Builds "path: strerror(err)".
std::string systemErrorText(const std::string& path, int err);
// Builds "what: path: strerror(err)", `what` in the language of the messages.
std::string describeSystemError(EnglishText what, const std::string& path, int err);

// What scripts match: the C library's English text of `err` ("Permission denied") and its symbolic
// name ("EACCES"), whatever the language of the messages. strerror speaks that language.
std::string englishSystemText(int err);
std::string systemErrorName(int err);

} // namespace kd2
