// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// What the help quotes („…“) is a caption, a label or a message the windows show, letter for letter: a
// user looks for it on the screen.
#include "help/topic_facts.h"
#include "help/window_texts.h"

#include <regex>

namespace kd2::test {
namespace {

// The texts the windows show: their controls' captions read from the models, their panels' fixed
// captions, and their messages, those with a part of their own made with a sample.
std::vector<std::string> windowTexts(Application& app) {
    namespace t = main_window_texts;
    TForm1& f = app.form1;
    TForm5& v = app.form5;
    TForm6& p = app.form6;
    // The numbers and paths are arbitrary samples. A quote writes "…" in their place, and that
    // matches whatever stands there.
    std::vector<std::string> texts = {t::NameCaption,
                                      t::IndexCaption,
                                      t::ExtensionCaption,
                                      t::ExtensionsCaption,
                                      t::ProgressCaption,
                                      t::RegisterCaption,
                                      t::SaveOldNamesQuestion,
                                      t::ExitQuestion,
                                      t::NotAllowed,
                                      t::Duplicate,
                                      t::NoPrinter,
                                      t::indexLowered(9990),
                                      t::fileCount(12),
                                      t::fileNotFound("/a/b.jpg"),
                                      t::noRegister("/a/r.kd2"),
                                      v.StaticText1.Caption(),
                                      p.StaticText1.Caption()};
    // The report can contain null entries, and a std::string must not be built from a null
    // pointer.
    for (const char* line : t::DuplicateReport)
        if (line) texts.emplace_back(line);
    for (const Button* b :
         {&f.Button1, &f.Button2, &f.Button3, &f.Button4, &f.Button5, &f.Button6, &f.Button7, &v.Button1,
          &v.Button2, &p.Button1, &p.Button2, &p.Button3, &p.Button4, &p.Button5, &p.Button6, &p.Button7,
          &app.form4.Button1, &app.form4.Button2})
        texts.push_back(b->Caption());
    for (const MenuItem* m : {&f.Zapnut1, &f.Vypnut1, &f.Povolen1, &f.Zakzan1, &f.Povolen2, &f.Zakzan2,
                              &f.Tlaiare1, &f.Obrzky1, &f.Wav1, &p.Schovaj1, &p.Zobrazsbory1})
        texts.push_back(m->Caption);
    for (const CheckBox* c : {&v.CheckBox1, &v.CheckBox2, &v.CheckBox3, &p.CheckBox1, &p.CheckBox2})
        texts.push_back(c->Caption);
    return texts;
}

// A quote with "…" stands for any text in its place.
bool quotes(const std::string& quote, const std::string& text) {
    // The quote is rewritten as a regular expression: "…" becomes a wildcard, characters special
    // to the syntax get a backslash and everything else is copied.
    std::string pattern;
    for (std::size_t i = 0; i < quote.size(); ++i) {
        // "…" takes three bytes in UTF-8, so three bytes are compared. Near the end of the quote
        // compare() shortens the range by itself and simply finds no match.
        if (quote.compare(i, 3, "…") == 0) {
            // At least one character is required, so a text with nothing in that place does not
            // match. The dot does not match a line break either.
            pattern += ".+";
            // Skips two of the three bytes; the loop's own increment skips the third.
            i += 2;
        } else if (std::string("\\^$.|?*+()[]{}").find(quote[i]) != std::string::npos) {
            (pattern += '\\') += quote[i];
        } else {
            // Accented letters pass through here byte by byte, and the text is matched by bytes as
            // well, so they still agree.
            pattern += quote[i];
        }
    }
    // The whole text has to match, not a part of it: a quote that is just the beginning of a
    // caption fails.
    return std::regex_match(text, std::regex(pattern));
}

TEST_F(TopicFacts, EveryQuoteOfTheHelpIsATextOfTheWindows) {
    const std::vector<std::string> texts = windowTexts(*app);
    const std::string open = "„", close = "“";
    std::size_t quoted = 0;
    for (std::size_t i = 0; i < HelpTopicCount; ++i) {
        const std::string topic(helpText(i));
        // Searching on from at + 1 is enough, because the remaining bytes of the opening mark
        // cannot begin another one.
        for (auto at = topic.find(open); at != std::string::npos; at = topic.find(open, at + 1)) {
            auto end = topic.find(close, at);
            // Without a closing mark, substr() below would run far past the quote, so the test
            // stops and names the topic.
            ASSERT_NE(end, std::string::npos) << helpTopics[i].caption;
            // The marks are several bytes long, so the start moves on by open.size(), and the
            // length leaves those bytes out too.
            std::string quote = topic.substr(at + open.size(), end - at - open.size());
            ++quoted;
            EXPECT_TRUE(
                std::any_of(texts.begin(), texts.end(), [&](const auto& t) { return quotes(quote, t); }))
                << helpTopics[i].caption << " quotes „" << quote << "“, which no window shows";
        }
    }
    // Guards against passing with nothing checked: if the marks were no longer found, the loop
    // would compare no quotes at all.
    EXPECT_GT(quoted, 40u);
}

// Holds the matching rule itself to fixed samples, so that the test above cannot pass because
// quotes() accepts too much. The samples cover a filled and an empty gap, a trailing blank that
// must count, a character special to regular expressions, and three plain dots, which are not the
// "…" sign and match only themselves.
TEST(HelpQuotes, StandForTheWholeTextWithAPartLeftOut) {
    EXPECT_TRUE(quotes("Súbor … nebol nájdený!", "Súbor /a/b.jpg nebol nájdený!"));
    EXPECT_FALSE(quotes("Súbor … nebol nájdený!", "Súbor  nebol nájdený!"));
    EXPECT_FALSE(quotes("Štart", "Štart "));
    EXPECT_TRUE(quotes("Vyber zo zoznamu >", "Vyber zo zoznamu >"));
    EXPECT_FALSE(quotes("Choď na ...", "Choď na abc"));
}

} // namespace
} // namespace kd2::test
