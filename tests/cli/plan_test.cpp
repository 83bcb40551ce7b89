// `kodrava2 plan` run as a separate process: what it prints, its exit status, and that it never
// touches the directory it plans.
#include "cli/tool.h"

#include <cstdio>
#include <functional>
#include <gmock/gmock.h>
#include <set>

namespace kd2::test {
namespace {

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::vector<std::string> withDir(const std::vector<std::string>& texts, const std::string& dir) {
    std::vector<std::string> out;
    for (const auto& t : texts)
        out.push_back(replaceAll(t, "$DIR", dir));
    return out;
}

std::string joinedLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines)
        out += l + "\n";
    return out;
}

std::set<std::string> keysOf(const nlohmann::json& object) {
    std::set<std::string> keys;
    for (const auto& item : object.items())
        keys.insert(item.key());
    return keys;
}

std::vector<std::string> duplicateReport(const std::string& duplicate) {
    return {"Riešenie:",
            "Niektorý súbor alebo súbory",
            "majú zhodné meno zo súborom ktorý",
            "sa nachádza v adresáry:",
            "$DIR",
            "Doporučuje sa:",
            "1, Zmeniť meno nových súborov",
            "2, Premenovať meno starého súboru",
            "Mená duplicitných súborov:",
            duplicate};
}

// Two files to plan among entries that the listing must leave out.
void fillDirectory(const TempDir& dir) {
    dir.touch("b.JPG");
    dir.touch("a.jpg");
    dir.touch("c.png");
    dir.touch(".hidden.jpg");
    dir.mkdir("sub.jpg");
}

struct TextCase {
    const char* name;
    std::vector<std::string> args; // "$DIR" stands for the planned directory
    std::function<void(const TempDir&)> prepare;
    std::vector<std::string> out; // stdout, a line each
    std::string err;
    int status;
};

void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

class PlanText : public CliTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(PlanText, PrintsTheRegisterOnStdoutAndMessagesOnStderr) {
    const TextCase& c = GetParam();
    fillDirectory(dir);
    if (c.prepare) c.prepare(dir);
    auto before = dir.names();
    ToolResult r = tool(withDir(c.args, dir.path()));
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_EQ(r.out, joinedLines(withDir(c.out, dir.path())));
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(dir.names(), before);
    EXPECT_TRUE(elsewhere.names().empty());
}

const char* const Lowered = "Index presiahol max. hodnotu. Upravený na 9998\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, PlanText,
    ::testing::Values(
        TextCase{"Ready",
                 {"plan", "$DIR"},
                 nullptr,
                 {"$DIR", "a.jpg >>> Obrazok1.JPG", "b.JPG >>> Obrazok2.JPG"},
                 "",
                 0},
        TextCase{"InputsGiven",
                 {"plan", "$DIR", "--base", "", "--start", "9", "--ext", "jpg"},
                 nullptr,
                 {"$DIR", "a.jpg >>> 09.jpg", "b.JPG >>> 10.jpg"},
                 "",
                 0},
        TextCase{"LoweredStartIndex",
                 {"plan", "$DIR", "--start", "9999"},
                 nullptr,
                 {"$DIR", "a.jpg >>> Obrazok9998.JPG", "b.JPG >>> Obrazok9999.JPG"},
                 Lowered,
                 0},
        TextCase{"AbsurdStartIndex",
                 {"plan", "$DIR", "--start", "123456789012"},
                 nullptr,
                 {"$DIR", "a.jpg >>> Obrazok9998.JPG", "b.JPG >>> Obrazok9999.JPG"},
                 Lowered,
                 0},
        TextCase{"NegativeStartIndex",
                 {"plan", "$DIR", "--start=-3"},
                 nullptr,
                 {"$DIR", "a.jpg >>> Obrazok0.JPG", "b.JPG >>> Obrazok1.JPG"},
                 "",
                 0},
        // The report lies over the whole template: its single-blank lines must not reach stdout.
        TextCase{"DuplicateSubdirectory",
                 {"plan", "$DIR"},
                 [](const TempDir& d) { d.mkdir("Obrazok2.JPG"); },
                 duplicateReport("Obrazok2.JPG"),
                 "",
                 1},
        TextCase{"DuplicateHiddenFile",
                 {"plan", "$DIR", "--base", ".x"},
                 [](const TempDir& d) { d.touch(".x1.JPG"); },
                 duplicateReport(".x1.JPG"),
                 "",
                 1},
        TextCase{"NoMatchingFile", {"plan", "$DIR", "--ext", "gif"}, nullptr, {"$DIR"}, "", 1}),
    [](const auto& info) { return std::string(info.param.name); });

using PlanCommand = CliTest;

TEST_F(PlanCommand, DirectoryDefaultsToTheCurrentOneAndIsMadeAbsolute) {
    fillDirectory(dir);
    std::string parent = dir.path().substr(0, dir.path().rfind('/'));
    std::string relative = dir.path().substr(parent.size() + 1);
    std::string expected = dir.path() + "\na.jpg >>> Obrazok1.JPG\nb.JPG >>> Obrazok2.JPG\n";
    ToolResult here = runTool({"plan"}, home.path(), dir.path());
    EXPECT_EQ(here.status, 0) << here.err;
    EXPECT_EQ(here.out, expected);
    ToolResult below = runTool({"plan", relative}, home.path(), parent);
    EXPECT_EQ(below.status, 0) << below.err;
    EXPECT_EQ(below.out, expected);
}

TEST_F(PlanCommand, JsonHasExactlyTheKeysOfTheWindowState) {
    fillDirectory(dir);
    ToolResult r = tool({"plan", dir.path(), "--json", "--base", "Foto", "--start", "5", "--ext", "jpg"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    nlohmann::json j = r.json();
    EXPECT_EQ(keysOf(j),
              (std::set<std::string>{"panels", "labels", "enabled", "FileCount", "register", "messages"}));
    EXPECT_EQ(j["panels"], nlohmann::json({dir.path(), "RENAME", "Register Edit"}));
    EXPECT_EQ(keysOf(j["labels"]), (std::set<std::string>{"Label1", "Label9", "Label10", "Label11"}));
    EXPECT_EQ(j["labels"]["Label1"], "Počet súborov: 2");
    EXPECT_EQ(j["labels"]["Label9"], "Pracovný adresár: " + dir.path());
    EXPECT_THAT(j["labels"]["Label10"].get<std::string>(),
                ::testing::MatchesRegex("Veľkosť disku: [0-9]+ MB volné: [0-9]+ MB"));
    EXPECT_EQ(j["labels"]["Label11"], "Režim: RENAME Premenovanie podla šablony.");
    // The three inputs changed, so "Reset" stays enabled; "Obnoviť" is disabled by its own press.
    EXPECT_EQ(j["enabled"], nlohmann::json({{"Button1", true},
                                            {"Button2", true},
                                            {"Button3", true},
                                            {"Button4", true},
                                            {"Button5", true},
                                            {"Button6", false},
                                            {"Button7", true}}));
    EXPECT_EQ(j["FileCount"], 2);
    EXPECT_EQ(j["register"], nlohmann::json({dir.path(), "a.jpg >>> Foto5.jpg", "b.JPG >>> Foto6.jpg"}));
    EXPECT_EQ(j["messages"], nlohmann::json::array());
}

TEST_F(PlanCommand, JsonShowsTheOutcomeOfALoweredIndexAndOfADuplicate) {
    fillDirectory(dir);
    ToolResult lowered = tool({"plan", dir.path(), "--json", "--start", "9999"});
    EXPECT_EQ(lowered.status, 0) << lowered.err;
    nlohmann::json l = lowered.json();
    EXPECT_EQ(l["messages"], nlohmann::json({"Index presiahol max. hodnotu. Upravený na 9998"}));
    EXPECT_EQ(l["labels"]["Label1"], "Index presiahol max. hodnotu. Upravený na 9998");
    EXPECT_EQ(l["panels"][1], "ERROR");
    EXPECT_EQ(l["enabled"]["Button3"], true);

    dir.touch("Obrazok1.JPG.jpg");
    dir.mkdir("Obrazok3.JPG");
    ToolResult duplicate = tool({"plan", dir.path(), "--json"});
    EXPECT_EQ(duplicate.status, 1);
    nlohmann::json d = duplicate.json();
    EXPECT_EQ(d["FileCount"], 3);
    EXPECT_EQ(d["panels"][1], "ERROR");
    EXPECT_EQ(d["labels"]["Label11"], "CHYBA Nové meno súboru už existuje.");
    EXPECT_EQ(d["enabled"]["Button3"], false);
    ASSERT_EQ(d["register"].size(), 10u);
    EXPECT_EQ(d["register"][9], "Obrazok3.JPG");
    EXPECT_EQ(d["messages"], nlohmann::json::array());
}

TEST_F(PlanCommand, NamesThatAreNotUtf8AreListedByteForByteAndShownAsReplacementCharacters) {
    dir.touch("caf\xe9.jpg");
    dir.touch("\xff\xfe.jpg");
    ToolResult text = tool({"plan", dir.path()});
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out, dir.path() + "\ncaf\xe9.jpg >>> Obrazok1.JPG\n\xff\xfe.jpg >>> Obrazok2.JPG\n");

    ToolResult json = tool({"plan", dir.path(), "--json"});
    EXPECT_EQ(json.status, 0) << json.err;
    nlohmann::json j;
    ASSERT_NO_THROW(j = json.json()) << json.out;
    EXPECT_EQ(j["FileCount"], 2);
    EXPECT_EQ(j["register"][1], "caf\uFFFD.jpg >>> Obrazok1.JPG");
    EXPECT_EQ(j["register"][2], "\uFFFD\uFFFD.jpg >>> Obrazok2.JPG");
}

struct RefusalCase {
    const char* name;
    std::vector<std::string> args;  // "$DIR" the directory, "$REG" a register file in another folder
    const char* removedSupportFile; // nullptr: both stay
    const char* errorMentions;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class Refusal : public CliTest, public ::testing::WithParamInterface<RefusalCase> {};

// Exit status 2, a reason on stderr, no report on stdout, and nothing on disk changed: not the
// directory, not the register, not the support files.
TEST_P(Refusal, ExitsWithTwoAndChangesNothing) {
    const RefusalCase& c = GetParam();
    fillDirectory(dir);
    TempDir registers;
    if (c.removedSupportFile) std::remove(home.file(c.removedSupportFile).c_str());
    auto before = dir.names();
    auto supportBefore = home.names();
    std::vector<std::string> args;
    for (const auto& a : c.args)
        args.push_back(replaceAll(replaceAll(a, "$DIR", dir.path()), "$REG", registers.file("r.kd2")));
    ToolResult r = tool(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_THAT(r.err, ::testing::HasSubstr(c.errorMentions));
    EXPECT_EQ(dir.names(), before);
    EXPECT_TRUE(registers.names().empty());
    EXPECT_EQ(home.names(), supportBefore);
    EXPECT_TRUE(elsewhere.names().empty());
}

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
