// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "controls/printer.h"

#include <string>
#include <vector>

namespace kd2::test {

// A printer that keeps every job it is given, and counts the set-ups, each of which it takes.
class RecordingPrinter : public Printer {
  public:
    struct Job {
        std::string title;
        std::string text;
    };
    void print(const std::string& title, const std::string& text) override { jobs.push_back({title, text}); }
    bool setUp() override {
        ++setUps;
        return true;
    }
    std::vector<Job> jobs;
    int setUps = 0;
};

} // namespace kd2::test
