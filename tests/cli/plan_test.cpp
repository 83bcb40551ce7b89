// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// `kodrava2 plan` run as a separate process: what it prints, its exit status, and that it never
// touches the directory it plans nor the settings it reads.
#include "cli/tool.h"
#include "settings/support_files.h"

#include <cstdio>
#include <fmt/format.h>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <set>

namespace kd2::test {
namespace {

// Replaces every occurrence and returns the changed copy. `from` must not be empty: an empty
// string is found at every position, and the loop would not end.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text, so a `to` that contains `from` is not replaced
    // again. With "$DIR/gone" and "/tmp/x" the match is at 0 and the next search starts at 6.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The tables are built before a test has its temporary directory, so they write "$DIR" in
// arguments and expected lines; this fills in the real path when the test runs.
std::vector<std::string> withDir(const std::vector<std::string>& texts, const std::string& dir) {
    std::vector<std::string> out;
    for (const auto& t : texts)
        out.push_back(replaceAll(t, "$DIR", dir));
    return out;
}

// Returned as a set, so one comparison reports both missing and unexpected keys, whatever their
// order in the JSON.
std::set<std::string> keysOf(const nlohmann::json& object) {
    std::set<std::string> keys;
    for (const auto& item : object.items())
        keys.insert(item.key());
    return keys;
}

std::vector<std::string> duplicateReport(const std::string& duplicate) {
    return {"New names that already exist in $DIR:", duplicate,
            "The plan cannot run: 1 of its new names already exist in $DIR.",
            "Choose another --base, --start or --ext, or rename the files of those names."};
}

// What fillDirectory() gives with the default fields: base "Obrazok", start 1, extension "JPG".
// Both spellings of the extension match, and the new names take the one from the field.
const std::vector<std::string> Pairs = {"a.jpg >>> Obrazok1.JPG", "b.JPG >>> Obrazok2.JPG"};

// Two files to plan among entries that the listing must leave out.
void fillDirectory(const TempDir& dir) {
    // Made before a.jpg, so that the order of the pairs comes from sorting and not from the order
    // of creation.
    dir.touch("b.JPG");
    dir.touch("a.jpg");
    dir.touch("c.png");
    dir.touch(".hidden.jpg");
    dir.mkdir("sub.jpg");
}

// One run of "plan" with its complete output. The name becomes part of the test's name and must be
// unique.
struct TextCase {
    const char* name;
    std::vector<std::string> args; // "$DIR" stands for the planned directory
    // Adds entries to the filled directory; nullptr makes an empty function, which the test skips.
    std::function<void(const TempDir&)> prepare;
    std::vector<std::string> out; // stdout, a line each
    std::vector<std::string> err; // stderr, a line each
    int status;
};

// Lets GoogleTest print a case by its name instead of its bytes.
void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

class PlanText : public CliTest, public ::testing::WithParamInterface<TextCase> {};

// Compares the two streams separately and whole, so a message that strays to stdout, or a pair
// that strays to stderr, fails the test.
TEST_P(PlanText, PrintsThePairsOnStdoutAndEveryMessageOnStderr) {
    const TextCase& c = GetParam();
    fillDirectory(dir);
    if (c.prepare) c.prepare(dir);
    // Taken after prepare, so that the entries it added count as part of the untouched state.
    auto before = dir.names();
    ToolResult r = tool(withDir(c.args, dir.path()));
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_EQ(r.out, joinedLines(withDir(c.out, dir.path())));
    EXPECT_EQ(r.err, joinedLines(withDir(c.err, dir.path())));
    EXPECT_EQ(dir.names(), before);
    // Nothing may be left behind outside the planned directory either.
    EXPECT_TRUE(elsewhere.names().empty());
}

const std::vector<std::string> Lowered = {
    "The start index 9999 would carry the last of the 2 indexes past 9999: the highest start that fits is "
    "9998.",
    "The plan cannot run with this start index: plan again with --start 9998 or lower."};

INSTANTIATE_TEST_SUITE_P(
    Cases, PlanText,
    ::testing::Values(
        TextCase{"Ready", {"plan", "$DIR"}, nullptr, Pairs, {}, 0},
        TextCase{"InputsGiven",
                 {"plan", "$DIR", "--base", "", "--start", "9", "--ext", "jpg"},
                 nullptr,
                 {"a.jpg >>> 09.jpg", "b.JPG >>> 10.jpg"},
                 {},
                 0},
        // "Štart" would do nothing in the mode "ERROR": the plan cannot run as asked.
        TextCase{"LoweredStartIndex",
                 {"plan", "$DIR", "--start", "9999"},
                 nullptr,
                 {"a.jpg >>> Obrazok9998.JPG", "b.JPG >>> Obrazok9999.JPG"},
                 Lowered,
                 1},
        // The window's spin edit holds 0 to 9999: outside it the start index is a usage error.
        TextCase{
            "AbsurdStartIndex",
            {"plan", "$DIR", "--start", "123456789012"},
            nullptr,
            {},
            {"--start: Value 123456789012 not in range 0 to 9999", "Run with --help for more information."},
            2},
        TextCase{"NegativeStartIndex",
                 {"plan", "$DIR", "--start=-1"},
                 nullptr,
                 {},
                 {"--start: Value -1 not in range 0 to 9999", "Run with --help for more information."},
                 2},
        TextCase{"HighestStartIndex",
                 {"plan", "$DIR", "--start", "9998"},
                 nullptr,
                 {"a.jpg >>> Obrazok9998.JPG", "b.JPG >>> Obrazok9999.JPG"},
                 {},
                 0},
        // Without an extension the new names end in their index, with no dot.
        TextCase{"NoExtension",
                 {"plan", "$DIR", "--ext", ""},
                 [](const TempDir& d) { d.touch("README"); },
                 {"README >>> Obrazok1"},
                 {},
                 0},
        // A leading dot is the separator, as most people type an extension; only the first one.
        TextCase{"LeadingDotOfTheExtension", {"plan", "$DIR", "--ext", ".JPG"}, nullptr, Pairs, {}, 0},
        TextCase{"LeadingDotOfALowerCaseExtension",
                 {"plan", "$DIR", "--ext", ".jpg"},
                 nullptr,
                 {"a.jpg >>> Obrazok1.jpg", "b.JPG >>> Obrazok2.jpg"},
                 {},
                 0},
        TextCase{"ADotAloneIsNoExtension",
                 {"plan", "$DIR", "--ext=."},
                 [](const TempDir& d) { d.touch("README"); },
                 {"README >>> Obrazok1"},
                 {},
                 0},
        TextCase{"TwoDotsLeaveOneInTheExtension",
                 {"plan", "$DIR", "--ext", "..JPG"},
                 [](const TempDir& d) { d.touch("x..JPG"); },
                 {"x..JPG >>> Obrazok1..JPG"},
                 {},
                 0},
        // The report lies over the whole template: its single-blank lines must not reach stderr.
        TextCase{"DuplicateSubdirectory",
                 {"plan", "$DIR"},
                 [](const TempDir& d) { d.mkdir("Obrazok2.JPG"); },
                 Pairs,
                 duplicateReport("Obrazok2.JPG"),
                 1},
        TextCase{"DuplicateHiddenFile",
                 {"plan", "$DIR", "--base", ".x"},
                 [](const TempDir& d) { d.touch(".x1.JPG"); },
                 {"a.jpg >>> .x1.JPG", "b.JPG >>> .x2.JPG"},
                 duplicateReport(".x1.JPG"),
                 1},
        TextCase{"NoMatchingFile",
                 {"plan", "$DIR", "--ext", "xyz"},
                 nullptr,
                 {},
                 {"No file in $DIR matches *.xyz (letter case ignored).",
                  "Give the extension of the files to rename with --ext."},
                 1},
        // Planned fine, yet every pair would end in " ERR".
        TextCase{"BaseNameWithSlash",
                 {"plan", "$DIR", "--base", "a/b"},
                 nullptr,
                 {"a.jpg >>> a/b1.JPG", "b.JPG >>> a/b2.JPG"},
                 {"The plan cannot run: \"a/b1.JPG\" cannot be a file name (a \"/\", a line break, or longer "
                  "than 255 bytes).",
                  "Choose another --base or --ext."},
                 1}),
    [](const auto& info) { return std::string(info.param.name); });

using PlanCommand = CliTest;

TEST_F(PlanCommand, DirectoryDefaultsToTheCurrentOneAndIsMadeAbsolute) {
    fillDirectory(dir);
    std::string parent = dir.path().substr(0, dir.path().rfind('/'));
    std::string relative = dir.path().substr(parent.size() + 1);
    ToolResult here = runTool({"plan"}, home.path(), dir.path());
    EXPECT_EQ(here.status, 0) << here.err;
    EXPECT_EQ(here.out, joinedLines(Pairs));
    for (const std::string& given : {relative, "./" + relative + "/", relative + "//."}) {
        ToolResult below = runTool({"plan", given, "--json"}, home.path(), parent);
        EXPECT_EQ(below.status, 0) << below.err;
        EXPECT_EQ(below.json()["directory"], dir.path()) << given;
    }
}

// One object of the same keys for every verb, built from the plan itself: no window's controls.
TEST_F(PlanCommand, JsonHoldsThePlanItsInputsAndItsVolume) {
    fillDirectory(dir);
    ToolResult r = tool({"plan", dir.path(), "--json", "--base", "Foto", "--start", "5", "--ext", "jpg"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    nlohmann::json j = r.json();
    EXPECT_EQ(keysOf(j), (std::set<std::string>{"schema", "verb", "resume", "ok", "status", "directory",
                                                "mode", "refusal", "plan", "pairs", "duplicates", "run",
                                                "register", "journal", "history"}));
    EXPECT_EQ(j["schema"], 2);
    EXPECT_EQ(j["verb"], "plan");
    EXPECT_EQ(j["ok"], true);
    EXPECT_EQ(j["mode"], "rename");
    EXPECT_EQ(j["directory"], dir.path());
    EXPECT_EQ(j["refusal"], nullptr);
    EXPECT_EQ(j["run"], nullptr);
    EXPECT_EQ(j["register"], nullptr);
    EXPECT_EQ(j["plan"],
              nlohmann::json::parse(R"({"base":"Foto","extension":"jpg","requestedStart":5,"start":5,
        "startLowered":false,"order":"name","volume":{"ignoresCase":false,"kind":"other"}})"));
    // Before a run a pair has no mark.
    EXPECT_EQ(j["pairs"], nlohmann::json::parse(R"([{"old":"a.jpg","new":"Foto5.jpg"},
                                                    {"old":"b.JPG","new":"Foto6.jpg"}])"));
    EXPECT_EQ(j["duplicates"], nlohmann::json::array());
}

// The same arguments give the same bytes whatever the locale: a script never reads Slovak.
TEST_F(PlanCommand, JsonIsTheSameUnderEveryLocale) {
    fillDirectory(dir);
    dir.touch("Obrazok2.JPG");
    std::vector<std::string> args = {"plan", dir.path(), "--json"};
    ToolResult english = runTool(args, home.path(), dir.path(), {"LANG=C.UTF-8"});
    ToolResult slovak = runTool(args, home.path(), dir.path(), {"LANG=sk_SK.UTF-8"});
    EXPECT_EQ(english.status, 1);
    EXPECT_EQ(english.out, slovak.out);
    EXPECT_NE(english.err, slovak.err);
    EXPECT_EQ(english.json()["refusal"]["code"], "duplicates");
}

TEST_F(PlanCommand, JsonShowsTheOutcomeOfALoweredIndexAndOfADuplicate) {
    fillDirectory(dir);
    ToolResult lowered = tool({"plan", dir.path(), "--json", "--start", "9999"});
    EXPECT_EQ(lowered.status, 1) << lowered.err;
    nlohmann::json l = lowered.json();
    EXPECT_EQ(l["ok"], false);
    EXPECT_EQ(l["refusal"]["code"], "start-lowered");
    EXPECT_EQ(l["refusal"]["suggestedStart"], 9998);
    EXPECT_EQ(l["plan"]["requestedStart"], 9999);
    EXPECT_EQ(l["plan"]["start"], 9998);
    EXPECT_EQ(l["plan"]["startLowered"], true);
    EXPECT_EQ(l["pairs"][1]["new"], "Obrazok9999.JPG");

    dir.touch("Obrazok1.JPG.jpg");
    dir.mkdir("Obrazok3.JPG");
    ToolResult duplicate = tool({"plan", dir.path(), "--json"});
    EXPECT_EQ(duplicate.status, 1);
    nlohmann::json d = duplicate.json();
    EXPECT_EQ(d["refusal"]["code"], "duplicates");
    EXPECT_EQ(d["refusal"]["count"], 1);
    EXPECT_EQ(d["plan"]["startLowered"], false);
    EXPECT_EQ(d["duplicates"], nlohmann::json({"Obrazok3.JPG"}));
    ASSERT_EQ(d["pairs"].size(), 3u);
    EXPECT_EQ(d["pairs"][2], nlohmann::json::parse(R"({"old":"Obrazok1.JPG.jpg","new":"Obrazok3.JPG"})"));
    EXPECT_THAT(duplicate.err, ::testing::HasSubstr("The plan cannot run: 1 of its new names already exist"));
}

// A folder where `count` files a01.jpg … would take the names of as many folders Obrazok01.JPG …
// that exist: every new name is a duplicate.
class ManyDuplicates : public CliTest {
  protected:
    void fill(int count) {
        for (int k = 1; k <= count; ++k) {
            std::string index = fmt::format("{:02}", k);
            dir.touch("a" + index + ".jpg");
            dir.mkdir("Obrazok" + index + ".JPG");
        }
    }
    // The stderr of a refused plan that lists the duplicates `listed` of `count`.
    std::string report(int listed, int count) const {
        std::string header = listed == count ? "New names that already exist in $DIR:"
                                             : fmt::format("New names that already exist in $DIR (the "
                                                           "first {} of {}):",
                                                           listed, count);
        std::vector<std::string> lines = {header};
        for (int k = 1; k <= listed; ++k)
            lines.push_back(fmt::format("Obrazok{:02}.JPG", k));
        if (listed < count)
            lines.push_back(fmt::format("{} more are not listed: --verbose lists them all.", count - listed));
        lines.push_back(
            fmt::format("The plan cannot run: {} of its new names already exist in $DIR.", count));
        lines.push_back("Choose another --base, --start or --ext, or rename the files of those names.");
        return joinedLines(withDir(lines, dir.path()));
    }
};

TEST_F(ManyDuplicates, StderrListsTheFirstTenAndCountsTheRest) {
    fill(12);
    ToolResult r = tool({"plan", dir.path()});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, report(10, 12));
}

TEST_F(ManyDuplicates, TenAreListedWholeWithNothingLeftToCount) {
    fill(10);
    EXPECT_EQ(tool({"plan", dir.path()}).err, report(10, 10));
}

TEST_F(ManyDuplicates, VerboseListsEveryOneForPlanAndRun) {
    fill(12);
    auto before = dir.names();
    for (const char* verb : {"plan", "run"}) {
        SCOPED_TRACE(verb);
        ToolResult r = tool({verb, dir.path(), "--verbose"});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, report(12, 12));
    }
    EXPECT_EQ(dir.names(), before);
}

TEST_F(ManyDuplicates, JsonHoldsEveryOneWhileStderrStaysShort) {
    fill(12);
    ToolResult r = tool({"plan", dir.path(), "--json"});
    nlohmann::json j = r.json();
    ASSERT_EQ(j["duplicates"].size(), 12u);
    EXPECT_EQ(j["duplicates"][11], "Obrazok12.JPG");
    EXPECT_EQ(j["refusal"]["count"], 12);
    EXPECT_EQ(r.err, report(10, 12));
}

TEST_F(PlanCommand, NamesThatAreNotUtf8AreListedByteForByteAndShownAsReplacementCharacters) {
    dir.touch("caf\xe9.jpg");
    dir.touch("\xff\xfe.jpg");
    ToolResult text = tool({"plan", dir.path()});
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out, "caf\xe9.jpg >>> Obrazok1.JPG\n\xff\xfe.jpg >>> Obrazok2.JPG\n");

    ToolResult json = tool({"plan", dir.path(), "--json"});
    EXPECT_EQ(json.status, 0) << json.err;
    nlohmann::json j;
    ASSERT_NO_THROW(j = json.json()) << json.out;
    ASSERT_EQ(j["pairs"].size(), 2u);
    EXPECT_EQ(j["pairs"][0]["old"], "caf\uFFFD.jpg");
    EXPECT_EQ(j["pairs"][1]["old"], "\uFFFD\uFFFD.jpg");
}

// Start-up rewrites the settings file in the window; the command line reads it and leaves it alone,
// also when its lines are ones that start-up would normalise.
TEST_F(PlanCommand, LeavesTheSettingsFileByteForByteUnchanged) {
    fillDirectory(dir);
    for (const char* lines : {"", "Kodrava 2\r\n\r\n\r\n\r\n\r\n\r\ntrue\r\nx\r\n\r\ntrue\r\n"}) {
        // An empty text skips the write, so that pass runs on the settings file as the fixture
        // made it; the other pass puts in lines with CR LF.
        if (*lines) writeFile(home.file("kd2.sys"), lines);
        std::string before = readFile(home.file("kd2.sys"));
        ToolResult r = tool({"plan", dir.path()});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(readFile(home.file("kd2.sys")), before);
    }
}

// The fields are set before the directory is first read: one reading, one plan, and no lowering
// of a start index nobody typed (the default 1 would run past 9999 with 10 000 files).
TEST_F(PlanCommand, PlansOnceWithTheGivenFields) {
    for (int i = 0; i < 10000; ++i)
        dir.touch("f" + std::to_string(i) + ".jpg", "x");
    ToolResult r = tool({"plan", dir.path(), "--start", "0", "--json"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    nlohmann::json j = r.json();
    EXPECT_EQ(j["plan"]["startLowered"], false);
    ASSERT_EQ(j["pairs"].size(), 10000u);
    EXPECT_EQ(j["pairs"][0], nlohmann::json::parse(R"({"old":"f0.jpg","new":"Obrazok0000.JPG"})"));
    EXPECT_EQ(j["pairs"][9999]["new"], "Obrazok9999.JPG");
}

// Both answers come with status 0 on stdout, so a script can read them like any other result.
TEST_F(PlanCommand, VersionAndHelpGoToStdoutAndExitZero) {
    ToolResult version = tool({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "kodrava2 2.0\n");
    ToolResult help = tool({"plan", "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.out, ::testing::HasSubstr("--ext"));
    EXPECT_EQ(help.err, "");
}

// The start-up step refuses an over-long template and closes the window: the tool stops there, as
// the window would, and plans nothing.
TEST_F(PlanCommand, AnOverLongTemplateEndsTheToolAtStartUp) {
    fillDirectory(dir);
    auto before = dir.names();
    {
        // Appends MaxTemplateBytes to the text already in the template, which takes the file over
        // the limit. The block around the stream closes it, so that everything is on disk before
        // the tool reads it.
        std::ofstream grow(home.file("kd2.for"), std::ios::app);
        grow << std::string(MaxTemplateBytes, 'x');
    }
    // Both verbs must stop at the same point. The names are compared after each of them, and "run"
    // is the one that could have changed them.
    for (const char* verb : {"plan", "run"}) {
        ToolResult r = tool({verb, dir.path(), "--json"});
        EXPECT_EQ(r.status, 2) << verb;
        EXPECT_EQ(r.out, "") << verb;
        EXPECT_EQ(r.err, tooLongTemplateText() + "\n") << verb;
        EXPECT_EQ(dir.names(), before) << verb;
    }
}

// One call that the tool must refuse before doing any work, for a bad argument, a missing
// directory or a missing support file.
struct RefusalCase {
    const char* name;
    std::vector<std::string> args;  // "$DIR" the directory, "$REG" a register file in another folder
    const char* removedSupportFile; // nullptr: both stay
    // A part of stderr, not the whole: the message around it may change as long as it names what
    // is wrong.
    const char* errorMentions;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

// Adds nothing to its bases; what differs between the cases is in the table.
class Refusal : public CliTest, public ::testing::WithParamInterface<RefusalCase> {};

// Exit status 2, a reason on stderr, no report on stdout, and nothing on disk changed: not the
// directory, not the register, not the support files.
TEST_P(Refusal, ExitsWithTwoAndChangesNothing) {
    const RefusalCase& c = GetParam();
    fillDirectory(dir);
    // A folder of its own for "$REG", so that a register written in spite of the refusal shows up
    // as a new entry.
    TempDir registers;
    // Done before the names are recorded, so the later comparison also shows that the tool did not
    // create the missing file by itself.
    if (c.removedSupportFile) std::remove(home.file(c.removedSupportFile).c_str());
    auto before = dir.names();
    auto supportBefore = home.names();
    std::vector<std::string> args;
    // Expands both placeholders. The file r.kd2 is never made: for "undo" without the settings
    // file the error must name kd2.sys, so the settings are checked before the register is opened.
    for (const auto& a : c.args)
        args.push_back(replaceAll(replaceAll(a, "$DIR", dir.path()), "$REG", registers.file("r.kd2")));
    ToolResult r = tool(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_THAT(r.err, ::testing::HasSubstr(c.errorMentions));
    // The advice to install the support files is checked where one was removed, and it must be the
    // last line of stderr.
    if (c.removedSupportFile) {
        EXPECT_THAT(r.err, ::testing::EndsWith("Create the missing support files with: kodrava2 "
                                               "install-support-files\n"));
    }
    EXPECT_EQ(dir.names(), before);
    EXPECT_TRUE(registers.names().empty());
    EXPECT_EQ(home.names(), supportBefore);
    EXPECT_TRUE(elsewhere.names().empty());
}

// Covers the parser's refusals, directories that do not exist and missing support files. The runs
// are given --register, so a register that was created too early would be noticed.
INSTANTIATE_TEST_SUITE_P(
    Cases, Refusal,
    ::testing::Values(
        RefusalCase{"UnknownOption", {"plan", "$DIR", "--bogus"}, nullptr, "--bogus"},
        RefusalCase{"UnknownVerb", {"rename", "$DIR"}, nullptr, "rename"},
        RefusalCase{"StartNotANumber", {"run", "$DIR", "--start", "abc"}, nullptr, "abc"},
        RefusalCase{"UndoWithoutFile", {"undo"}, nullptr, "FILE"},
        RefusalCase{"MissingDirectory", {"plan", "$DIR/gone"}, nullptr, "/gone"},
        RefusalCase{"RunInMissingDirectory", {"run", "$DIR/gone", "--register", "$REG"}, nullptr, "/gone"},
        RefusalCase{"PlanWithoutTemplate", {"plan", "$DIR", "--json"}, "kd2.for", "Chýba súbor kd2.for"},
        RefusalCase{
            "RunWithoutTemplate", {"run", "$DIR", "--register", "$REG"}, "kd2.for", "Chýba súbor kd2.for"},
        RefusalCase{
            "RunWithoutSettings", {"run", "$DIR", "--register", "$REG"}, "kd2.sys", "Chýba súbor kd2.sys"},
        RefusalCase{"UndoWithoutSettings", {"undo", "$REG"}, "kd2.sys", "Chýba súbor kd2.sys"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kd2::test
