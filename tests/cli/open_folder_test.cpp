// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// `kodrava2 DIR`: a folder as the only word opens the window there; one that cannot be read is
// refused as the command line refuses it, and no verb is ever taken for a folder.
#include "cli/tool.h"

#include <gmock/gmock.h>
#include <regex>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace kd2::test {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class OpenFolder : public CliTest {
  protected:
    // No display, so that a window that does start says so and ends; and every folder the tool
    // could write to a scratch one.
    std::vector<std::string> scratchEnvironment() const {
        return {"DISPLAY=",
                "WAYLAND_DISPLAY=",
                "QT_QPA_PLATFORM=",
                "HOME=" + scratch.path(),
                "XDG_CONFIG_HOME=" + scratch.file("config"),
                "XDG_STATE_HOME=" + scratch.file("state"),
                "KODRAVA_STATE=" + scratch.file("state/kodrava2")};
    }
    ToolResult start(const std::vector<std::string>& args) const { return tool(args, scratchEnvironment()); }
    static constexpr const char* NoDisplay = "no display to open the window on";
    TempDir scratch;
};

TEST_F(OpenFolder, AFolderThatCannotBeReadIsRefusedAsPlanRefusesItAndMakesNothing) {
    std::string file = dir.touch("a.JPG");
    const struct {
        const char* name;
        std::string word;
    } cases[] = {
        {"missing, absolute", dir.file("gone")},
        {"missing, relative to the start directory", "gone"},
        {"a file", file},
        {"below a file", file + "/deeper"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A first start would make this folder: a refused word makes nothing.
        TempDir config;
        std::string folder = config.file("kodrava2");
        ToolResult opened = runTool({c.word}, folder, elsewhere.path(), scratchEnvironment());
        ToolResult planned = runTool({"plan", c.word}, home.path(), elsewhere.path(), scratchEnvironment());
        EXPECT_EQ(opened.status, 2);
        EXPECT_EQ(opened.out, "");
        EXPECT_THAT(opened.err, HasSubstr("Cannot read the directory: "));
        EXPECT_EQ(opened.err, planned.err);
        EXPECT_THAT(opened.err, Not(HasSubstr(NoDisplay)));
        EXPECT_THAT(config.names(), IsEmpty());
    }
}

// Root reads any folder, so the case of a folder without the right to read it needs another user.
TEST_F(OpenFolder, AFolderWithoutTheRightToReadItIsRefused) {
    if (::geteuid() == 0) GTEST_SKIP() << "root may read every folder";
    std::string closed = dir.mkdir("closed");
    ASSERT_EQ(::chmod(closed.c_str(), 0), 0);
    ToolResult r = start({closed});
    ::chmod(closed.c_str(), 0755);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "Cannot read the directory: " + closed + ": Permission denied\n");
}

// The folder's window starts: without a display, it is the window that says it cannot open. A
// relative folder is taken against the directory the tool was started in, as DIR of `plan` is.
TEST_F(OpenFolder, AReadableFolderOpensTheWindow) {
    dir.touch("a.JPG");
    std::string sub = dir.mkdir("Dovolenka v Tatrách");
    for (const std::string& word : {dir.path(), sub, std::string("."), std::string(".."), dir.path() + "/"}) {
        SCOPED_TRACE(word);
        ToolResult r = start({word});
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_THAT(r.err, HasSubstr(NoDisplay));
    }
}

// Only the one word is a folder: with anything else the words are the command line's, which says
// what it did not expect.
TEST_F(OpenFolder, AFolderWithMoreWordsIsTheCommandLinesToRefuse) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{dir.path(), "--json"}, {dir.path(), dir.path()}}) {
        ToolResult r = start(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_THAT(r.err, HasSubstr("not expected")) << r.err;
        EXPECT_THAT(r.err, Not(HasSubstr(NoDisplay)));
    }
}

// The verbs as the parser lists them in --help, so that a verb added there is checked too.
std::vector<std::string> verbsOfTheHelp(const std::string& help) {
    std::vector<std::string> verbs;
    std::istringstream lines(help);
    std::string line;
    while (std::getline(lines, line) && line != "Subcommands:") {
    }
    std::regex verbLine(R"(  ([a-z][a-z-]*)\s.*)");
    std::smatch found;
    while (std::getline(lines, line) && std::regex_match(line, found, verbLine))
        verbs.push_back(found[1]);
    return verbs;
}

// A folder of each verb's name beside the user: the verb alone is still the verb, never the folder's
// window.
TEST_F(OpenFolder, NoVerbAloneIsTakenForAFolderOfItsName) {
    std::vector<std::string> verbs = verbsOfTheHelp(start({"--help"}).out);
    ASSERT_THAT(verbs, ::testing::IsSupersetOf({"plan", "run", "undo", "install-support-files"}));
    for (const std::string& verb : verbs) {
        SCOPED_TRACE(verb);
        elsewhere.mkdir(verb);
        ToolResult r = start({verb});
        EXPECT_NE(r.status, -1);
        EXPECT_THAT(r.err, Not(HasSubstr(NoDisplay))) << r.err;
        EXPECT_THAT(r.err, Not(HasSubstr("Cannot read the directory: " + elsewhere.file(verb)))) << r.err;
    }
}

} // namespace
} // namespace kd2::test
