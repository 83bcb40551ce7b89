// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The Slovak catalogue holds every text of ours that the code marks, and only those, each with the
// same places {0}, {1}, … as its English.
#include "cli/catalogue_entries.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace kd2::test {
namespace {

const std::string Source = KODRAVA_SOURCE_DIR;

struct ShellRun {
    int status;
    std::string output;
};

// The status is what pclose gives, a wait status that is 0 only when the command exits with 0; it
// stays -1 if no pipe could be opened.
ShellRun shell(const std::string& command) {
    ShellRun r{-1, {}};
    FILE* p = ::popen((command + " 2>&1").c_str(), "r");
    if (!p) return r;
    char buf[4096];
    // Reads to the end of the output before pclose, so that the command is not cut off by a closed
    // pipe.
    while (std::size_t n = std::fread(buf, 1, sizeof buf, p))
        r.output.append(buf, n);
    r.status = ::pclose(p);
    return r;
}

// Sorted, so a translation may reorder its places: "{1} of {0}" matches "{0} of {1}". Repeats are
// kept, so "{0} {0}" does not match "{0}".
std::vector<std::string> places(const std::string& text) {
    static const std::regex place(R"(\{[0-9]+\})");
    std::vector<std::string> out;
    for (std::sregex_iterator i(text.begin(), text.end(), place), end; i != end; ++i)
        out.push_back(i->str());
    std::sort(out.begin(), out.end());
    return out;
}

TEST(Catalogue, HasASlovakEntryForEveryMarkedTextAndNoOther) {
    TempDir dir;
    std::string pot = dir.file("kodrava2.pot");
    ShellRun extract = shell(Source + "/po/extract " + pot);
    ASSERT_EQ(extract.status, 0) << extract.output;
    // With a nearly empty template the first comparison below would pass without checking much.
    ASSERT_GT(catalogueEntries(pot).size(), 40u) << "po/extract found too few texts: " << extract.output;
    // msgcmp counts an untranslated or fuzzy entry as missing.
    ShellRun complete = shell("msgcmp " + Source + "/po/sk.po " + pot);
    EXPECT_EQ(complete.status, 0) << "texts of ours without a Slovak entry (run po/extract --update):\n"
                                  << complete.output;
    // The files change sides here, so each Slovak entry is looked up in the template. Its
    // translations are empty, which msgcmp would report without --use-untranslated.
    ShellRun current = shell("msgcmp --use-untranslated " + pot + " " + Source + "/po/sk.po");
    EXPECT_EQ(current.status, 0) << "Slovak entries no code uses:\n" << current.output;
}

TEST(Catalogue, EachSlovakTextHasThePlacesOfItsEnglish) {
    auto all = catalogueEntries(Source + "/po/sk.po");
    // Without this, a catalogue that could not be read would give no pairs and the loop would
    // pass.
    ASSERT_GT(all.size(), 40u);
    for (const auto& [english, slovak] : all) {
        if (english.empty()) continue; // the header
        EXPECT_FALSE(slovak.empty()) << english;
        EXPECT_EQ(places(slovak), places(english)) << english << "\n" << slovak;
    }
}

} // namespace
} // namespace kd2::test
