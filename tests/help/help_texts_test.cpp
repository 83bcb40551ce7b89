// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "help/help_topics.h"
#include "settings/support_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

namespace kd2::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// Checks the wording and layout of the help topics without running the program's windows. The
// tests fetch a topic's text by its place in the table, or by caption through topicNamed, and
// compare it with fixed phrases and with messages the program builds itself. A general pass looks
// at encoding, length, line ends and duplicates, and the last test fixes the vertical positions of
// the captions.
std::string text(std::size_t topic) {
    return std::string(helpText(topic));
}

// Finds a topic by its exact caption, so that most tests don't depend on the table's order.
std::size_t topicNamed(std::string_view caption) {
    for (std::size_t i = 0; i < HelpTopicCount; ++i)
        if (helpTopics[i].caption == caption) return i;
    ADD_FAILURE() << "no topic " << caption;
    return 0;
}

// Whether `s` is well-formed UTF-8 (no stray single-byte code page text slipped in).
bool validUtf8(const std::string& s) {
    // The loop has no increment of its own: i moves by a whole character at the end of the body,
    // so it rests on a lead byte at the start of a pass.
    for (std::size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        // The number of continuation bytes the lead byte asks for. An "á" from a single-byte code
        // page is 0xE1, which asks for two; if an ASCII letter follows, the continuation test
        // below rejects the string.
        std::size_t extra = c < 0x80             ? 0
                            : (c & 0xe0) == 0xc0 ? 1
                            : (c & 0xf0) == 0xe0 ? 2
                            : (c & 0xf8) == 0xf0 ? 3
                                                 : 9;
        // i + extra is the index of the character's last byte, so it must be below the size. This
        // must come before the loop below, which reads up to that index.
        if (i + extra >= s.size() && extra > 0) return false;
        for (std::size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xc0) != 0x80) return false;
        i += extra + 1;
    }
    return true;
}

TEST(HelpTexts, EachBeginsWithItsHeadingLine) {
    // The loop leaves out the last two topics, while the checks after it use the literal indices
    // 10 and 11. The two agree only for a table of twelve topics, so adding one means changing
    // both.
    for (std::size_t i = 0; i < HelpTopicCount - 2; ++i)
        EXPECT_THAT(text(i), StartsWith(std::string(helpTopics[i].caption) + ":\n"));
    // The viewer and the player are headed by their windows' names.
    EXPECT_THAT(text(10), StartsWith("Prezerač obrázkov Kodrava Image View:\n"));
    EXPECT_THAT(text(11), StartsWith("Prehrávač Kodrava Wav:\n"));
}

TEST(HelpTexts, AreDistinctReadableUtf8) {
    std::set<std::string> seen;
    for (std::size_t i = 0; i < HelpTopicCount; ++i) {
        std::string t = text(i);
        EXPECT_TRUE(validUtf8(t)) << helpTopics[i].caption;
        // The size counts bytes, not letters: a Slovak letter with a diacritic takes two.
        EXPECT_GT(t.size(), 400u) << helpTopics[i].caption << " is too short to help";
        EXPECT_THAT(t, Not(HasSubstr("\r"))) << "lines are separated by a single line feed";
        // insert reports false when the same text is already in the set, so a topic that repeats
        // an earlier one fails under its own caption.
        EXPECT_TRUE(seen.insert(t).second) << helpTopics[i].caption;
    }
}

// The messages topic quotes the program's own messages; a reader searching for one must find it.
TEST(HelpTexts, QuoteTheProgramsMessagesExactly) {
    std::string messages = text(topicNamed("Hlásenia programu"));
    // The support file messages come from the program's own function and follow any change to it.
    // The others are copied here as literals and have to be edited together with the topic.
    for (const std::string& m :
         {missingSupportFileText("kd2.sys"), missingSupportFileText("kd2.for"),
          std::string("Index presiahol max. hodnotu. Upravený na "),
          std::string("CHYBA Nové meno súboru už existuje."),
          std::string(" nebol nájdený! Proces zastavený!"),
          std::string(" nie je register: chýba koniec zoznamu mien."),
          std::string("Chcete uložiť staré mená súborov do registra?"),
          std::string("Funkcia nieje sprístupnená v nadstaveniach!"), std::string("Ukončiť program?")})
        EXPECT_THAT(messages, HasSubstr(m));
}

TEST(HelpTexts, TellWhereTheSupportFilesLiveAndHowToMakeThem) {
    std::string messages = text(topicNamed("Hlásenia programu"));
    for (const char* part : {"KODRAVA_HOME", "$XDG_CONFIG_HOME/kodrava2", "~/.config/kodrava2", "kd2.sys",
                             "kd2.for", "kodrava2 install-support-files", "share/kodrava2"})
        EXPECT_THAT(messages, HasSubstr(part));
}

TEST(HelpTexts, TheImportTopicExplainsTheCommandLineAndItsRecovery) {
    std::string import = text(topicNamed("Import"));
    for (const char* part : {".kd2", ".reg", "kodrava2 plan", "kodrava2 run", "kodrava2 undo SÚBOR",
                             "kodrava2 undo --resume SÚBOR", "kodrava2 run --resume SÚBOR"})
        EXPECT_THAT(import, HasSubstr(part));
}

TEST(HelpTexts, NameTheSubjectsOfTheirTopics) {
    EXPECT_THAT(text(topicNamed("Protokol")), HasSubstr("Obrazok01.JPG"));
    EXPECT_THAT(text(topicNamed("Protokol")), HasSubstr("9999"));
    EXPECT_THAT(text(topicNamed("Autor")), HasSubstr("Dravenik"));
    EXPECT_THAT(text(topicNamed("Export")), HasSubstr("default.kd2"));
    EXPECT_THAT(text(topicNamed("Tisk")), HasSubstr("Protokol"));
    EXPECT_THAT(text(topicNamed("Režim UNDO")), HasSubstr("Načítaj"));
    EXPECT_THAT(text(topicNamed("Režim RENAME")), HasSubstr("ERROR"));
    EXPECT_THAT(text(10), HasSubstr("Auto Zoom"));
    EXPECT_THAT(text(10), HasSubstr("Z ikony s viacerými veľkosťami sa zobrazí tá najväčšia."));
    EXPECT_THAT(text(11), HasSubstr("Vyber zo zoznamu + Play"));
}

// The player disables "Pause" after a pause and resumes with "Play"; its topic must not say that
// "Pause" pressed again resumes.
TEST(HelpTexts, ThePlayersTopicResumesWithPlay) {
    std::string player = text(11);
    EXPECT_THAT(player, HasSubstr("zostane nedostupné, kým znova nestlačíte „Play“"));
    EXPECT_THAT(player, Not(HasSubstr("pri ďalšom stlačení pokračuje")));
}

TEST(HelpTopicTable, KeepsAOneLineGapBeforeTheModes) {
    for (std::size_t i = 1; i < HelpTopicCount; ++i) {
        // Captions are 24 apart, and 48 before "Režim RENAME", which leaves one row empty. The
        // loop starts at 1 because a step needs a predecessor.
        int step = helpTopics[i].top - helpTopics[i - 1].top;
        EXPECT_EQ(step, helpTopics[i].caption == "Režim RENAME" ? 48 : 24) << helpTopics[i].caption;
    }
    // The steps alone would still pass if the whole table were shifted, so the first position is
    // fixed too.
    EXPECT_EQ(helpTopics[0].top, 56);
}

} // namespace
} // namespace kd2::test
