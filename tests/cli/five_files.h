// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "cli/tool.h"

#include <string>
#include <vector>

namespace kd2::test {

inline const std::vector<std::string> Planned = {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg"};
inline const std::vector<std::string> Renamed = {"Obrazok1.JPG", "Obrazok2.JPG", "Obrazok3.JPG",
                                                 "Obrazok4.JPG", "Obrazok5.JPG"};

// Five files a.jpg … e.jpg, each holding its own text, that a plan renames to Obrazok1.JPG …
// Obrazok5.JPG, beside other.png; a register file to write; the preloaded library that fails or
// cuts off chosen renames.
class FiveFiles : public CliTest {
  protected:
    void SetUp() override {
        CliTest::SetUp();
        for (const auto& name : Planned)
            dir.touch(name, "content of " + name);
        dir.touch("other.png");
        before = listingOf(dir.path());
        reg = registers.file("run.kd2");
    }
    // The library preloaded with these settings ("KODRAVA_FAIL_RENAME=3" and such).
    static std::vector<std::string> preloaded(std::vector<std::string> settings) {
        settings.insert(settings.begin(), std::string("LD_PRELOAD=") + KODRAVA_KILL_LIBRARY);
        return settings;
    }

    TempDir registers;
    Listing before;
    std::string reg;
};

} // namespace kd2::test
