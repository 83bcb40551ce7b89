// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The help as a new user reads it, in either language: every option on one line of its own with its
// description, none of the parser's lists of exclusions, and examples that the tool takes.
#include "cli/tool.h"

#include <gmock/gmock.h>

#include <sstream>

namespace kd2::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

class Help : public CliTest {};

TEST_F(Help, EachOptionHasOneLineAndNoParserExclusions) {
    for (const char* language : {"LANG=C", "LANG=sk_SK.UTF-8"})
        for (const char* verb : {"plan", "run", "undo", "history", "install-support-files"}) {
            SCOPED_TRACE(std::string(language) + " " + verb);
            ToolResult r = tool({verb, "--help"}, {language});
            ASSERT_EQ(r.status, 0) << r.err;
            EXPECT_THAT(r.out, Not(HasSubstr("Excludes")));
            EXPECT_THAT(r.out, Not(HasSubstr("Vylučuje")));
            for (const std::string& line : linesOf(r.out)) {
                // An option's line: two blanks, the option, and after a gap its description.
                if (!line.starts_with("  -")) continue;
                EXPECT_NE(line.find("  ", 2), std::string::npos) << line;
            }
        }
}

// The plan's examples run as the help shows them, with a directory of ours for ~/Foto.
TEST_F(Help, ThePlanExamplesAreUsage) {
    dir.touch("a.jpg");
    int examples = 0;
    for (const std::string& line : linesOf(tool({"plan", "--help"}).out)) {
        if (!line.starts_with("  kodrava2 plan ")) continue;
        ++examples;
        SCOPED_TRACE(line);
        std::istringstream words(line.substr(std::string("  kodrava2 ").size()));
        std::vector<std::string> args;
        for (std::string word; words >> word;)
            args.push_back(word == "~/Foto" ? dir.path() : word);
        ToolResult r = tool(args);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_THAT(r.out, HasSubstr("a.jpg >>> "));
    }
    EXPECT_EQ(examples, 2);
}

} // namespace
} // namespace kd2::test
