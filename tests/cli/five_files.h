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

// The library that fails or cuts off chosen renames, preloaded with these settings
// ("KODRAVA_FAIL_RENAME=3" and such), as the environment of a start of the tool.
inline std::vector<std::string> preloaded(std::vector<std::string> settings) {
    settings.insert(settings.begin(), std::string("LD_PRELOAD=") + KODRAVA_KILL_LIBRARY);
    return settings;
}

// The listing a whole run leaves of `before`: each planned name renamed, with its content.
inline Listing afterAWholeRun(Listing before) {
    for (std::size_t k = 0; k < Planned.size(); ++k) {
        auto file = before.extract(Planned[k]);
        file.key() = Renamed[k];
        before.insert(std::move(file));
    }
    return before;
}

// Five files a.jpg … e.jpg, each holding its own text, that a plan renames to Obrazok1.JPG …
// Obrazok5.JPG, beside other.png; a register file to write.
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

    TempDir registers;
    Listing before;
    std::string reg;
};

} // namespace kd2::test
