// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "messages/errors.h"
#include "support/recording_printer.h"

namespace kd2::test {

// A printer that refuses every job, as one that is not installed does.
class BrokenPrinter : public RecordingPrinter {
  public:
    void print(const std::string&, const std::string&) override { throw PlatformError("printer not found"); }
};

} // namespace kd2::test
