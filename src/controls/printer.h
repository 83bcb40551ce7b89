// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <string>

namespace kd2 {

// The current printer, shared by every window that prints. The desktop prints through the system's
// print service; tests record the jobs. A job that cannot be printed throws PlatformError.
class Printer {
  public:
    virtual ~Printer() = default;
    // Prints `text` (lines separated by "\n") as one job named `title`, over as many pages as it needs.
    virtual void print(const std::string& title, const std::string& text) = 0;
    // The printer set-up dialog; its choice is the printer of every later job. False when cancelled.
    virtual bool setUp() = 0;
};

} // namespace kd2
