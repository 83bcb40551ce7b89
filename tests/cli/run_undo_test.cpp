// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// `kodrava2 run` and `kodrava2 undo` run as separate processes on real directories.
#include "cli/tool.h"

#include <filesystem>
#include <functional>
#include <gmock/gmock.h>

namespace kd2::test {
namespace {

using ::testing::ElementsAre;

const std::vector<std::string> Planned = {"a.jpg", "b.JPG", "c.jpg"};
const std::vector<std::string> Renamed = {"Obrazok1.JPG", "Obrazok2.JPG", "Obrazok3.JPG"};

// Beside the three planned files there is other.png, which no run here may rename. It has to turn
// up in each later listing of the directory.
class RunCommand : public CliTest {
  protected:
    void SetUp() override {
        CliTest::SetUp();
        for (const auto& name : Planned)
            dir.touch(name);
        dir.touch("other.png");
    }
    // Takes its list by value, since it adds to it and sorts it. The order is by bytes, capitals
    // first, so the new names come before other.png and b.JPG stands between a.jpg and c.jpg.
    std::vector<std::string> namesWith(std::vector<std::string> jpgs) const {
        jpgs.push_back("other.png");
        std::sort(jpgs.begin(), jpgs.end());
        return jpgs;
    }

    // A directory apart from the one being renamed, so that a register file never shows up in the
    // listing of the renamed names.
    TempDir registers;
};

TEST_F(RunCommand, WithRegisterExportsThenRenamesEveryFile) {
    std::string reg = registers.file("plan.kd2");
    ToolResult r = tool({"run", dir.path(), "--register", reg, "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(dir.names(), namesWith(Renamed));
    nlohmann::json j = r.json();
    EXPECT_EQ(j["register"], nlohmann::json({{"file", reg}, {"written", true}}));
    EXPECT_EQ(j["run"], nlohmann::json::parse(
                            R"({"atomic":false,"renamed":3,"failed":0,"already":0,"rolledBack":false})"));
    EXPECT_EQ(j["ok"], true);
    EXPECT_EQ(j["verb"], "run");
    EXPECT_EQ(j["mode"], "rename");
    EXPECT_EQ(j["directory"], dir.path());
    EXPECT_EQ(j["pairs"], nlohmann::json::parse(R"([{"old":"a.jpg","new":"Obrazok1.JPG","mark":"OK"},
                                                    {"old":"b.JPG","new":"Obrazok2.JPG","mark":"OK"},
                                                    {"old":"c.jpg","new":"Obrazok3.JPG","mark":"OK"}])"));
    // The register holds the directory and the pairs, laid over the template's blank lines.
    std::string saved = readFile(reg);
    EXPECT_EQ(saved.rfind(dir.path() + "\r\na.jpg\r\nObrazok1.JPG\r\nb.JPG\r\nObrazok2.JPG\r\nc.jpg\r\n"
                                       "Obrazok3.JPG\r\n \r\n",
                          0),
              0u);
    EXPECT_TRUE(elsewhere.names().empty());
}

// The register offer is the window's question before "Štart": nobody is there to answer it, so the
// command line neither asks it nor reads the setting, and writes no settings.
TEST_F(RunCommand, TheWindowsRegisterOfferIsNotAsked) {
    for (const char* offer : {"True", "", "true"}) {
        setSettingsLine(7, offer);
        std::string settings = readFile(home.file("kd2.sys"));
        TempDir files;
        for (const auto& name : Planned)
            files.touch(name);
        ToolResult r = tool({"run", files.path(), "--json"});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "") << offer;
        EXPECT_EQ(r.json()["register"], nullptr);
        EXPECT_EQ(files.names(), Renamed);
        EXPECT_EQ(readFile(home.file("kd2.sys")), settings);
        EXPECT_TRUE(elsewhere.names().empty());
        EXPECT_TRUE(registers.names().empty());
    }
}

// Without the register that was asked for there would be no way back: the run is not started.
TEST_F(RunCommand, ARegisterThatCannotBeWrittenStopsTheRun) {
    ToolResult r = tool({"run", dir.path(), "--register", registers.file("missing/plan.kd2"), "--json"});
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(dir.names(), namesWith(Planned));
    nlohmann::json j = r.json();
    EXPECT_EQ(j["refusal"]["code"], "register-not-written");
    EXPECT_EQ(j["register"],
              nlohmann::json({{"file", registers.file("missing/plan.kd2")}, {"written", false}}));
    EXPECT_EQ(j["run"], nullptr);
    EXPECT_THAT(r.err, ::testing::HasSubstr(registers.file("missing/plan.kd2")));
}

// The arguments are added to a command that already asks for JSON and a register. The preparation
// may be null, for cases where the arguments alone cause the refusal.
struct NoRunCase {
    const char* name;
    std::vector<std::string> args; // after "run DIR"
    std::function<void(const TempDir&)> prepare;
    const char* errMentions; // what stderr says happened
};

void PrintTo(const NoRunCase& c, std::ostream* os) {
    *os << c.name;
}

class RunRefused : public RunCommand, public ::testing::WithParamInterface<NoRunCase> {};

// Exit 1, a word on stderr, no register written, and every file keeps its name.
TEST_P(RunRefused, RenamesNothingAndWritesNoRegister) {
    const NoRunCase& c = GetParam();
    if (c.prepare) c.prepare(dir);
    auto before = dir.names();
    std::vector<std::string> args{"run", dir.path(), "--json", "--register", registers.file("r.kd2")};
    args.insert(args.end(), c.args.begin(), c.args.end());
    ToolResult r = tool(args);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_THAT(r.err, ::testing::HasSubstr(c.errMentions));
    EXPECT_EQ(dir.names(), before);
    EXPECT_TRUE(registers.names().empty());
    nlohmann::json j = r.json();
    EXPECT_EQ(j["ok"], false);
    EXPECT_NE(j["refusal"], nullptr);
    EXPECT_EQ(j["run"], nullptr);
    for (const auto& pair : j["pairs"])
        EXPECT_FALSE(pair.contains("mark"));
}

// One taken name is enough to refuse all three pairs: the directory Obrazok2.JPG blocks pair 2
// only. In the start index case, three files counted from 9997 end at 9999, while 9999 as a start
// would run past it, and stderr names the start that fits.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunRefused,
    ::testing::Values(NoRunCase{"Duplicate",
                                {},
                                [](const TempDir& d) { d.touch(".keep"), d.mkdir("Obrazok2.JPG"); },
                                "already exist"},
                      // Panel 1 would read "ERROR", and "Štart" would do nothing.
                      NoRunCase{"LoweredStartIndex", {"--start", "9999"}, nullptr, "--start 9997"},
                      // A new name that would leave the directory is never passed to the file system.
                      NoRunCase{"BaseNameWithSlash", {"--base", "../x"}, nullptr, "cannot be a file name"},
                      NoRunCase{"NoMatchingFile", {"--ext", "gif"}, nullptr, "matches *.gif"}),
    [](const auto& info) { return std::string(info.param.name); });

// `cd P; kodrava2 run w --register notes.txt` writes P/notes.txt, and `undo notes.txt` in P finds it.
TEST_F(RunCommand, RelativePathsAreTakenFromWhereTheToolStarted) {
    TempDir start;
    start.mkdir("w");
    // Each file holds its own old name, so its content still tells which file it is after being
    // renamed twice.
    for (const auto& name : Planned)
        writeFile(start.file("w/" + name), name);
    ToolResult run = runTool({"run", "w", "--register", "notes.txt"}, home.path(), start.path());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(start.names(), (std::vector<std::string>{"notes.txt", "w"}));
    // The argument was the relative w, but the register holds the full path. That lets an undo
    // started from another directory find the files.
    EXPECT_EQ(readFile(start.file("notes.txt")).rfind(start.file("w") + "\r\na.jpg\r\n", 0), 0u);
    ToolResult undo = runTool({"undo", "notes.txt"}, home.path(), start.path());
    EXPECT_EQ(undo.status, 0) << undo.err;
    EXPECT_EQ(readFile(start.file("w/b.JPG")), "b.JPG");
}

// An existing register may be the only record of an earlier run's old names. The refusal therefore
// comes before any rename and leaves its content alone; the same command with --force then
// replaces it and renames.
TEST_F(RunCommand, AnExistingRegisterIsReplacedOnlyWithForce) {
    std::string reg = registers.touch("a.kd2", "the only way back");
    ToolResult refused = tool({"run", dir.path(), "--register", reg});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err,
              "The register file " + reg +
                  " exists: give another FILE, or --force to replace it. Nothing was renamed.\n");
    EXPECT_EQ(readFile(reg), "the only way back");
    EXPECT_EQ(dir.names(), namesWith(Planned));

    ToolResult forced = tool({"run", dir.path(), "--register", reg, "--force"});
    EXPECT_EQ(forced.status, 0) << forced.err;
    EXPECT_EQ(readFile(reg).rfind(dir.path() + "\r\na.jpg\r\n", 0), 0u);
    EXPECT_EQ(dir.names(), namesWith(Renamed));
}

// A folder already renamed plans every new name as a duplicate: its register must survive a second
// run, even one given --force, so that the undo still works.
TEST_F(RunCommand, ARefusedPlanLeavesAnExistingRegisterUntouched) {
    std::string reg = registers.file("a.kd2");
    ASSERT_EQ(tool({"run", dir.path(), "--register", reg}).status, 0);
    std::string saved = readFile(reg);
    // The files now have the extension JPG, which the plan matches as well, so it gives
    // Obrazok1.JPG to Obrazok3.JPG again and finds all 3 taken. The plan has to be checked before
    // --force lets the register be overwritten.
    ToolResult again = tool({"run", dir.path(), "--register", reg, "--force"});
    EXPECT_EQ(again.status, 1);
    EXPECT_THAT(again.err, ::testing::HasSubstr("The plan cannot run: 3 of its new names already exist"));
    EXPECT_EQ(readFile(reg), saved);
    // Works only with the first run's pairs still in the register, so it confirms in use what the
    // comparison of the content showed.
    EXPECT_EQ(tool({"undo", reg}).status, 0);
    EXPECT_EQ(dir.names(), namesWith(Planned));
}

// The first name is an old one, where writing the register would destroy the photo; the second is
// a new one, where the register would take the place a file is to be renamed to. Force allows
// replacing a register, not a file that belongs to the plan.
TEST_F(RunCommand, ARegisterNamedLikeOneOfThePairsIsRefusedEvenWithForce) {
    writeFile(dir.file("a.jpg"), "photo");
    for (const char* name : {"a.jpg", "Obrazok2.JPG"}) {
        ToolResult r = tool({"run", dir.path(), "--register", dir.file(name), "--force"});
        EXPECT_EQ(r.status, 1) << name;
        EXPECT_THAT(r.err, ::testing::HasSubstr("is one of the names this run renames"));
        // The names alone would not show that a.jpg had been overwritten, so its content is read
        // too.
        EXPECT_EQ(readFile(dir.file("a.jpg")), "photo");
        EXPECT_EQ(dir.names(), namesWith(Planned));
    }
}

using UndoCommand = RunCommand;

TEST_F(UndoCommand, RenamesBackInTheRegistersDirectoryWhateverTheCurrentOneIs) {
    std::string reg = registers.file("plan.kd2");
    ASSERT_EQ(tool({"run", dir.path(), "--register", reg}).status, 0);
    ASSERT_EQ(dir.names(), namesWith(Renamed));
    // The undo plans its current directory first; files there must not be touched.
    elsewhere.touch("x.jpg");
    ToolResult r = tool({"undo", reg, "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(dir.names(), namesWith(Planned));
    EXPECT_THAT(elsewhere.names(), ElementsAre("x.jpg"));
    EXPECT_EQ(r.err, "");
    nlohmann::json j = r.json();
    EXPECT_EQ(j["verb"], "undo");
    EXPECT_EQ(j["mode"], "undo");
    EXPECT_EQ(j["plan"], nullptr);
    EXPECT_EQ(j["run"]["renamed"], 3);
    EXPECT_EQ(j["directory"], dir.path());
    // Only the register's pairs: the current directory is neither listed nor planned.
    ASSERT_EQ(j["pairs"].size(), 3u);
    EXPECT_EQ(j["pairs"][1], nlohmann::json::parse(R"({"old":"b.JPG","new":"Obrazok2.JPG","mark":"OK"})"));
    EXPECT_EQ(j["duplicates"], nlohmann::json::array());
}

TEST_F(UndoCommand, PrintsExactlyTheRegistersPairsWithTheirMarks) {
    std::string reg = registers.file("plan.kd2");
    ASSERT_EQ(tool({"run", dir.path(), "--register", reg}).status, 0);
    elsewhere.touch("x.jpg");
    ToolResult r = tool({"undo", reg});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Obrazok1.JPG undo a.jpg OK\nObrazok2.JPG undo b.JPG OK\nObrazok3.JPG undo c.jpg OK\n");
    EXPECT_EQ(r.err, "3 renamed back, 0 failed.\n");
}

TEST_F(UndoCommand, ARegisterThatDoesNotMatchTheDiskRenamesNothing) {
    std::string reg = registers.file("plan.kd2");
    ASSERT_EQ(tool({"run", dir.path(), "--register", reg}).status, 0);
    std::filesystem::rename(dir.file("Obrazok2.JPG"), dir.file("moved.JPG"));
    auto before = dir.names();
    // A failed import plans the current directory, which enables "Štart" there: it must stay unpressed.
    elsewhere.touch("x.jpg");

    ToolResult missingName = tool({"undo", reg, "--json"});
    EXPECT_EQ(missingName.status, 1) << missingName.err;
    EXPECT_EQ(missingName.json()["refusal"]["code"], "file-missing");
    EXPECT_EQ(missingName.json()["refusal"]["missing"], dir.path() + "/Obrazok2.JPG");
    EXPECT_EQ(missingName.json()["pairs"], nlohmann::json::array());
    EXPECT_EQ(dir.names(), before);
    // A failed import prints its error and no plan.
    ToolResult missingText = tool({"undo", reg});
    EXPECT_EQ(missingText.status, 1);
    EXPECT_EQ(missingText.out, "");
    EXPECT_THAT(missingText.err,
                ::testing::StartsWith("The file " + dir.path() + "/Obrazok2.JPG is missing"));

    ToolResult text = tool({"undo", registers.file("absent.kd2")});
    EXPECT_EQ(text.status, 1);
    EXPECT_EQ(text.out, "");
    EXPECT_THAT(text.err, ::testing::HasSubstr(registers.file("absent.kd2")));
    EXPECT_EQ(dir.names(), before);
    EXPECT_THAT(elsewhere.names(), ElementsAre("x.jpg"));
}

// A second undo finds the directory as the first one left it: it says so, not that a run was cut off.
TEST_F(UndoCommand, ARegisterUndoneAlreadyIsReportedAsThat) {
    std::string reg = registers.file("plan.kd2");
    ASSERT_EQ(tool({"run", dir.path(), "--register", reg}).status, 0);
    ASSERT_EQ(tool({"undo", reg}).status, 0);
    ToolResult again = tool({"undo", reg});
    EXPECT_EQ(again.status, 1);
    EXPECT_EQ(again.out, "");
    EXPECT_EQ(again.err,
              "The file " + dir.path() +
                  "/Obrazok1.JPG is missing: not every pair of the register is under its new name, "
                  "so nothing was renamed.\nThe register " +
                  reg + " is already undone: every old name is back. Nothing was renamed.\n");
    ToolResult json = tool({"undo", reg, "--json"});
    EXPECT_EQ(json.json()["refusal"]["code"], "already-undone");
    EXPECT_EQ(dir.names(), namesWith(Planned));
}

// The save question waits for an answer that an undo never gives: it is not shown, in text or JSON.
TEST_F(UndoCommand, AnUndoPrintsNoSaveQuestion) {
    setSettingsLine(7, "True");
    std::string reg = registers.file("plan.kd2");
    ASSERT_EQ(tool({"run", dir.path(), "--register", reg}).status, 0);
    ToolResult text = tool({"undo", reg});
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.err, "3 renamed back, 0 failed.\n");
    ASSERT_EQ(tool({"run", dir.path(), "--register", reg, "--force"}).status, 0);
    ToolResult json = tool({"undo", reg, "--json"});
    EXPECT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(json.err, "");
    EXPECT_EQ(dir.names(), namesWith(Planned));
}

TEST_F(UndoCommand, NamesThatAreNotUtf8SurviveTheRoundTripByteForByte) {
    TempDir odd;
    odd.touch("caf\xe9.jpg");
    odd.touch("\xff.jpg");
    std::string reg = registers.file("odd.kd2");
    ToolResult run = tool({"run", odd.path(), "--register", reg, "--json"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.json()["pairs"][0],
              nlohmann::json::parse(R"({"old":"caf\uFFFD.jpg","new":"Obrazok1.JPG","mark":"OK"})"));
    EXPECT_EQ(odd.names(), (std::vector<std::string>{"Obrazok1.JPG", "Obrazok2.JPG"}));
    ToolResult undo = tool({"undo", reg});
    EXPECT_EQ(undo.status, 0) << undo.err;
    EXPECT_EQ(odd.names(), (std::vector<std::string>{"caf\xe9.jpg", "\xff.jpg"}));
}

} // namespace
} // namespace kd2::test
