// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The golden record: whole starts of the tool, one scenario a row, each compared with its record in
// tests/cli/golden (the command, the exit status, stdout, stderr, and every file of the directory
// and of the register's folder afterwards). It guards what a user sees while the code under it is
// rearranged. KODRAVA_GOLDEN_UPDATE=1 writes the records anew instead; read the diff before
// committing one.
#include "cli/tool.h"
#include "controls/line_list.h"
#include "support/modified_time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>

namespace kd2::test {
namespace {

// One start of the tool. In its arguments and settings, <DIR> is the directory the pairs are in,
// <REG> a register file in a folder of its own, <CWD> the directory the tool starts in, <HOME> the
// support folder, <KILL> the preloaded library that cuts a run off or fails a rename.
struct Step {
    std::vector<std::string> args;
    std::vector<std::string> environment = {};
};

struct Scenario {
    const char* name;
    std::vector<std::string> files; // made in <DIR>, each holding its own name
    std::vector<Step> before;       // run first; their outputs are not recorded
    Step recorded;
    // Makes what `files` cannot, in the directory and the support folder.
    void (*prepare)(const std::string& dir, const std::string& home) = nullptr;
};

const std::vector<std::string> Twelve = {"IMG_01.JPG", "IMG_02.JPG", "IMG_03.JPG", "IMG_04.JPG",
                                         "IMG_05.JPG", "IMG_06.JPG", "IMG_07.JPG", "IMG_08.JPG",
                                         "IMG_09.JPG", "IMG_10.JPG", "IMG_11.JPG", "IMG_12.JPG"};
const std::vector<std::string> Five = {"a.jpg", "B.JPG", "c.Jpg", "d.jpg", "note.txt"};
const std::string Slovak = "LANG=sk_SK.UTF-8";
const std::string Preload = "LD_PRELOAD=<KILL>";

std::vector<std::string> with(std::vector<std::string> files, const std::vector<std::string>& more) {
    files.insert(files.end(), more.begin(), more.end());
    return files;
}

// Entries a plain file list cannot hold: a name that is not UTF-8, a link to the directory itself.
void oddEntries(const std::string& dir, const std::string&) {
    std::ofstream(dir + "/\xff\xfe.jpg") << "not UTF-8";
    std::filesystem::create_directory(dir + "/sub");
    std::filesystem::create_directory_symlink(dir, dir + "/sub/back");
}

// The register offer's line of the settings file (line 7) as a user's file may have it.
void setOfferLine(const std::string& home, const char* text) {
    LineList settings;
    settings.load(home + "/kd2.sys");
    settings.put(7, text);
    settings.save(home + "/kd2.sys");
}
void offerOn(const std::string&, const std::string& home) {
    setOfferLine(home, "True");
}
void offerOnInLowerCase(const std::string&, const std::string& home) {
    setOfferLine(home, "true");
}

// A run of the four JPEG files that writes its register, whole, or cut off after a number of renames
// as a power cut would.
const Step registeredRun{{"run", "<DIR>", "--ext", "jpg", "--register", "<REG>"}};
Step cutOffAfter(int renames) {
    return {registeredRun.args, {Preload, "KODRAVA_KILL_AFTER_RENAME=" + std::to_string(renames)}};
}

// Registers written by hand into the directory: one of no pairs, one whose directory is relative.
void handWrittenRegisters(const std::string& dir, const std::string&) {
    std::ofstream(dir + "/empty.kd2", std::ios::binary) << dir << "\r\n \r\n \r\n";
    std::ofstream(dir + "/relative.kd2", std::ios::binary) << "some/where\r\na.jpg\r\nx.jpg\r\n \r\n \r\n";
}

// The five files modified in the reverse of their name order, two of them at the same moment; read
// on the UTC clock.
void modifiedBackwards(const std::string& dir, const std::string&) {
    setModified(dir + "/a.jpg", "2024-05-01 10:00:04", 500'000'000);
    setModified(dir + "/B.JPG", "2024-05-01 10:00:03");
    setModified(dir + "/c.Jpg", "2024-05-01 10:00:02");
    setModified(dir + "/d.jpg", "2024-05-01 10:00:02");
    setModified(dir + "/note.txt", "2024-05-01 10:00:01");
}
const std::string Utc = "TZ=UTC0";

// A folder under each of the names the twelve files would take: twelve duplicates, more than stderr
// lists.
void foldersUnderTheNewNames(const std::string& dir, const std::string&) {
    for (int k = 1; k <= 12; ++k)
        std::filesystem::create_directory(dir + (k < 10 ? "/Obrazok0" : "/Obrazok") + std::to_string(k) +
                                          ".JPG");
}

const std::vector<Scenario> Scenarios = {
    {"plan_text", Twelve, {}, {{"plan", "<DIR>"}}},
    {"plan_json", Twelve, {}, {{"plan", "<DIR>", "--json"}}},
    {"plan_slovak", Twelve, {}, {{"plan", "<DIR>", "--base", "Foto", "--start", "7"}, {Slovak}}},
    {"plan_extension_as_typed", Five, {}, {{"plan", "<DIR>", "--ext", "jpg", "--base", "x"}}},
    {"plan_extension_with_its_dot", Five, {}, {{"plan", "<DIR>", "--ext", ".JPG"}}},
    {"plan_no_match", Five, {}, {{"plan", "<DIR>", "--ext", "png"}}},
    {"plan_no_match_slovak", Five, {}, {{"plan", "<DIR>", "--ext", "png"}, {Slovak}}},
    {"plan_no_match_json", Five, {}, {{"plan", "<DIR>", "--ext", "png", "--json"}}},
    {"plan_duplicates", with(Twelve, {"Obrazok02.JPG", "Obrazok11.JPG"}), {}, {{"plan", "<DIR>"}}},
    {"plan_duplicates_json", with(Twelve, {"Obrazok02.JPG"}), {}, {{"plan", "<DIR>", "--json"}}},
    {"plan_many_duplicates", Twelve, {}, {{"plan", "<DIR>"}}, foldersUnderTheNewNames},
    {"plan_many_duplicates_slovak", Twelve, {}, {{"plan", "<DIR>"}, {Slovak}}, foldersUnderTheNewNames},
    {"run_many_duplicates_verbose", Twelve, {}, {{"run", "<DIR>", "--verbose"}}, foldersUnderTheNewNames},
    {"plan_lowered_start", Twelve, {}, {{"plan", "<DIR>", "--start", "9995"}}},
    {"plan_lowered_start_json", Twelve, {}, {{"plan", "<DIR>", "--start", "9995", "--json"}}},
    {"plan_bad_base", Five, {}, {{"plan", "<DIR>", "--ext", "jpg", "--base", "a/b"}}},
    {"plan_missing_directory", {}, {}, {{"plan", "<DIR>/missing"}}},
    {"plan_wildcard_extension", with(Five, {"README", "Makefile"}), {}, {{"plan", "<DIR>", "--ext", "*"}}},
    {"plan_start_below_range", Five, {}, {{"plan", "<DIR>", "--ext", "jpg", "--start", "-5"}}},
    {"plan_start_above_range", Five, {}, {{"plan", "<DIR>", "--ext", "jpg", "--start", "12000"}}},
    {"plan_lowered_and_duplicates",
     with(Twelve, {"Obrazok9990.JPG"}),
     {},
     {{"plan", "<DIR>", "--start", "9990"}}},
    {"plan_odd_names_through_a_link", Five, {}, {{"plan", "<DIR>/sub/back/", "--ext", "jpg"}}, oddEntries},
    {"plan_duplicates_through_a_link",
     with(Five, {"Obrazok1.jpg"}),
     {},
     {{"plan", "<DIR>/sub/./back", "--ext", "jpg"}},
     oddEntries},
    {"plan_line_break_in_base", Five, {}, {{"plan", "<DIR>", "--ext", "jpg", "--base", "a\nb"}}},
    {"plan_relative_directory", Five, {}, {{"plan", "../" + std::string("<DIRNAME>"), "--ext", "jpg"}}},
    {"plan_usage_error", {}, {}, {{"plan", "<DIR>", "--start", "many"}}},
    {"plan_usage_error_slovak", {}, {}, {{"plan", "<DIR>", "--start", "many"}, {Slovak}}},
    {"plan_support_folder_is_a_file",
     Five,
     {},
     {{"plan", "<DIR>", "--ext", "jpg"}, {"KODRAVA_HOME=<DIR>/note.txt"}}},
    {"plan_order_modified_json",
     Five,
     {},
     {{"plan", "<DIR>", "--ext", "jpg", "--order", "modified", "--json"}, {Utc}},
     modifiedBackwards},
    // Files that record no time taken stand by their modification times.
    {"plan_order_taken",
     Five,
     {},
     {{"plan", "<DIR>", "--ext", "jpg", "--order", "taken"}, {Utc}},
     modifiedBackwards},
    {"plan_order_taken_json",
     Five,
     {},
     {{"plan", "<DIR>", "--ext", "jpg", "--order", "taken", "--json"}, {Utc}},
     modifiedBackwards},
    {"plan_order_unknown", Five, {}, {{"plan", "<DIR>", "--order", "date"}}},
    {"run_order_modified",
     Five,
     {},
     {{"run", "<DIR>", "--ext", "jpg", "--order", "modified", "--register", "<REG>"}, {Utc}},
     modifiedBackwards},
    {"run_text", Twelve, {}, {{"run", "<DIR>"}}},
    {"run_register_json", Five, {}, {{"run", "<DIR>", "--ext", "jpg", "--register", "<REG>", "--json"}}},
    {"run_register_slovak", Five, {}, {{"run", "<DIR>", "--ext", "jpg", "--register", "<REG>"}, {Slovak}}},
    {"run_refused_register_exists",
     Five,
     {{{"run", "<DIR>", "--ext", "png", "--register", "<REG>"}}, {{"install-support-files"}}},
     {{"run", "<DIR>", "--ext", "txt", "--register", "<HOME>/kd2.sys"}}},
    {"run_save_offer_asked", Five, {}, {{"run", "<DIR>", "--ext", "jpg"}}, offerOn},
    {"run_save_offer_in_lower_case", Five, {}, {{"run", "<DIR>", "--ext", "jpg"}}, offerOnInLowerCase},
    {"run_save_offer_with_register",
     Five,
     {},
     {{"run", "<DIR>", "--ext", "jpg", "--register", "<REG>"}},
     offerOn},
    {"run_register_in_the_plan",
     Five,
     {},
     {{"run", "<DIR>", "--ext", "jpg", "--register", "<DIR>/a.jpg", "--force"}}},
    {"run_register_cannot_be_written",
     Five,
     {},
     {{"run", "<DIR>", "--ext", "jpg", "--register", "<DIR>/no/r.kd2"}}},
    {"run_lowered_start_refused", Twelve, {}, {{"run", "<DIR>", "--start", "9995", "--register", "<REG>"}}},
    {"run_atomic_without_failure", Five, {}, {{"run", "<DIR>", "--ext", "jpg", "--atomic"}}},
    {"run_atomic_not_put_back_text",
     Five,
     {},
     {{"run", "<DIR>", "--ext", "jpg", "--atomic"}, {Preload, "KODRAVA_FAIL_RENAME=3,5"}}},
    {"run_refused_duplicates",
     with(Twelve, {"Obrazok05.JPG"}),
     {},
     {{"run", "<DIR>", "--register", "<REG>"}}},
    {"run_err_pairs", Five, {}, {{"run", "<DIR>", "--ext", "jpg"}, {Preload, "KODRAVA_FAIL_RENAME=2,4"}}},
    {"run_err_pairs_json",
     Five,
     {},
     {{"run", "<DIR>", "--ext", "jpg", "--json"},
      {Preload, "KODRAVA_FAIL_RENAME=3", "KODRAVA_FAIL_RENAME_ERRNO=13"}}},
    {"run_atomic_rolled_back",
     Five,
     {},
     {{"run", "<DIR>", "--ext", "jpg", "--atomic", "--register", "<REG>"},
      {Preload, "KODRAVA_FAIL_RENAME=3"}}},
    {"run_atomic_not_put_back_json",
     Five,
     {},
     {{"run", "<DIR>", "--ext", "jpg", "--atomic", "--register", "<REG>", "--json"},
      {Preload, "KODRAVA_FAIL_RENAME=3,5"}}},
    {"undo_text", Five, {registeredRun}, {{"undo", "<REG>"}}},
    {"undo_json_slovak", Five, {registeredRun}, {{"undo", "<REG>", "--json"}, {Slovak}}},
    {"undo_already_undone", Five, {registeredRun, {{"undo", "<REG>"}}}, {{"undo", "<REG>"}}},
    {"undo_cut_off_run_is_refused", Five, {cutOffAfter(2)}, {{"undo", "<REG>"}}},
    {"undo_resume", Five, {cutOffAfter(2)}, {{"undo", "--resume", "<REG>"}}},
    {"undo_resume_json", Five, {cutOffAfter(3)}, {{"undo", "--resume", "<REG>", "--json"}}},
    {"run_resume", Five, {cutOffAfter(2)}, {{"run", "--resume", "<REG>"}}},
    // The closing line in Slovak: after a run that rolled back, an undo and each resume.
    {"run_atomic_rolled_back_slovak",
     Five,
     {},
     {{"run", "<DIR>", "--ext", "jpg", "--atomic"}, {Slovak, Preload, "KODRAVA_FAIL_RENAME=3"}}},
    {"undo_slovak", Five, {registeredRun}, {{"undo", "<REG>"}, {Slovak}}},
    {"run_resume_slovak", Five, {cutOffAfter(2)}, {{"run", "--resume", "<REG>"}, {Slovak}}},
    {"undo_resume_slovak", Five, {cutOffAfter(3)}, {{"undo", "--resume", "<REG>"}, {Slovak}}},
    {"run_resume_slovak_json", Five, {cutOffAfter(1)}, {{"run", "--resume", "<REG>", "--json"}, {Slovak}}},
    {"undo_not_a_register", Five, {}, {{"undo", "<DIR>/note.txt"}}},
    // The journal of runs: every run and undo writes an entry before its first rename.
    {"history_text",
     Five,
     {registeredRun, {{"undo", "<REG>"}}, {{"run", "<DIR>", "--ext", "jpg", "--base", "x"}}},
     {{"history"}}},
    {"history_json", Five, {registeredRun, {{"undo", "<REG>"}}}, {{"history", "--json"}}},
    {"history_of_no_run", Five, {}, {{"history"}}},
    {"undo_last", Five, {registeredRun}, {{"undo", "--last"}}},
    {"undo_last_skips_what_is_undone",
     Five,
     {registeredRun, {{"run", "<DIR>", "--ext", "txt"}}, {{"undo", "--last"}}},
     {{"undo", "--last", "--json"}}},
    {"undo_last_with_nothing_to_undo", Five, {registeredRun, {{"undo", "--last"}}}, {{"undo", "--last"}}},
    {"undo_journal_number", Five, {registeredRun, {{"run", "<DIR>", "--ext", "txt"}}}, {{"undo", "@1"}}},
    {"undo_journal_number_missing_json", Five, {}, {{"undo", "@7", "--json"}}},
    {"undo_without_a_file", Five, {}, {{"undo"}}},
    {"run_journal_cannot_be_written_json",
     Five,
     {},
     {{"run", "<DIR>", "--ext", "jpg", "--json"}, {"KODRAVA_STATE=<DIR>/note.txt/journal"}}},
    {"run_no_journal", Five, {}, {{"run", "<DIR>", "--ext", "jpg", "--no-journal"}}},
    // The JSON of each way to refuse, for scripts: the schema holds for every one.
    {"plan_bad_base_json", Five, {}, {{"plan", "<DIR>", "--ext", "jpg", "--base", "a/b", "--json"}}},
    {"run_refused_register_exists_json",
     Five,
     {{{"install-support-files"}}},
     {{"run", "<DIR>", "--ext", "txt", "--register", "<HOME>/kd2.sys", "--json"}}},
    {"run_register_in_the_plan_json",
     Five,
     {},
     {{"run", "<DIR>", "--ext", "jpg", "--register", "<DIR>/a.jpg", "--force", "--json"}}},
    {"undo_already_undone_json", Five, {registeredRun, {{"undo", "<REG>"}}}, {{"undo", "<REG>", "--json"}}},
    {"undo_cut_off_run_is_refused_json", Five, {cutOffAfter(2)}, {{"undo", "<REG>", "--json"}}},
    {"undo_not_a_register_json", Five, {}, {{"undo", "<DIR>/note.txt", "--json"}}},
    {"undo_register_of_no_pairs_json",
     Five,
     {},
     {{"undo", "<DIR>/empty.kd2", "--json"}},
     handWrittenRegisters},
    {"undo_missing_register_json", Five, {}, {{"undo", "<DIR>/absent.kd2", "--json"}}},
    {"undo_register_of_no_pairs", Five, {}, {{"undo", "<DIR>/empty.kd2"}}, handWrittenRegisters},
    {"undo_register_of_a_relative_directory",
     Five,
     {},
     {{"undo", "<DIR>/relative.kd2"}},
     handWrittenRegisters},
    {"undo_err_pairs", Five, {registeredRun}, {{"undo", "<REG>"}, {Preload, "KODRAVA_FAIL_RENAME=2"}}},
    {"undo_with_the_save_offer_on", Five, {registeredRun}, {{"undo", "<REG>"}}, offerOn},
    {"undo_missing_register", {}, {}, {{"undo", "<DIR>/none.kd2"}}},
    {"install_support_files", {}, {}, {{"install-support-files"}, {"KODRAVA_HOME=<CWD>/fresh"}}},
    {"help", {}, {}, {{"--help"}}},
    {"help_slovak", {}, {}, {{"plan", "--help"}, {Slovak}}},
    {"help_of_the_verbs_slovak", {}, {}, {{"--help"}, {Slovak}}},
    {"help_run", {}, {}, {{"run", "--help"}}},
    {"help_run_slovak", {}, {}, {{"run", "--help"}, {Slovak}}},
    {"help_undo", {}, {}, {{"undo", "--help"}}},
    {"help_undo_slovak", {}, {}, {{"undo", "--help"}, {Slovak}}},
    {"version", {}, {}, {{"--version"}}},
};

void PrintTo(const Scenario& s, std::ostream* os) {
    *os << s.name;
}

struct Places {
    TempDir home, dir, regs, cwd, journal;
    std::string reg() const { return regs.file("run.kd2"); }
};

std::string expand(std::string text, const Places& p) {
    for (const auto& [mark, value] : std::vector<std::pair<std::string, std::string>>{
             {"<DIR>", p.dir.path()},
             {"<REG>", p.reg()},
             {"<CWD>", p.cwd.path()},
             {"<HOME>", p.home.path()},
             {"<JOURNAL>", p.journal.path()},
             {"<DIRNAME>", std::filesystem::path(p.dir.path()).filename().string()},
             {"<KILL>", KODRAVA_KILL_LIBRARY}})
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    return text;
}

std::vector<std::string> expanded(const std::vector<std::string>& texts, const Places& p) {
    std::vector<std::string> out;
    for (const auto& t : texts)
        out.push_back(expand(t, p));
    return out;
}

// The places back in their marks, and the figures that differ from machine to machine left out:
// the disk's size and free space.
std::string normalized(std::string text, const Places& p) {
    for (const auto& [value, mark] :
         std::vector<std::pair<std::string, std::string>>{{toolPath(), "kodrava2"},
                                                          {p.reg(), "<REG>"},
                                                          {p.dir.path(), "<DIR>"},
                                                          {p.regs.path(), "<REGS>"},
                                                          {p.cwd.path(), "<CWD>"},
                                                          {p.journal.path(), "<JOURNAL>"},
                                                          {p.home.path(), "<HOME>"}})
        for (auto at = text.find(value); at != std::string::npos; at = text.find(value, at + mark.size()))
            text.replace(at, value.size(), mark);
    static const std::regex disk(R"(Veľkosť disku: -?\d+ MB volné: -?\d+ MB)");
    // A journal entry's name holds the moment of its run.
    static const std::regex entryTime(R"((\d{6})-\d{8}T\d{6}Z-(run|undo)\.kd2)");
    // The journal's times: history's local ones and the JSON's UTC ones (a photo's time has neither
    // the blank nor the zone, and stays).
    static const std::regex clock(R"(\d{4}-\d{2}-\d{2}( \d{2}:\d{2}:\d{2}|T\d{2}:\d{2}:\d{2}Z))");
    text = std::regex_replace(text, entryTime, "$1-<TIME>-$2.kd2");
    text = std::regex_replace(text, clock, "<TIME>");
    return std::regex_replace(text, disk, "Veľkosť disku: <N> MB volné: <N> MB");
}

// A register lies over the line template: its pairs, then some 20 000 lines of a single blank. The
// record keeps those as their count, so that it shows what changed and stays small.
std::string withBlankLinesCounted(std::string content) {
    const std::string blank = " \r\n";
    std::size_t end = content.size(), count = 0;
    // The last line has no line break of its own.
    bool lastUnended = end >= 1 && content[end - 1] == ' ' && (end == 1 || content[end - 2] == '\n');
    if (lastUnended) --end;
    while (end >= blank.size() && content.compare(end - blank.size(), blank.size(), blank) == 0) {
        end -= blank.size();
        ++count;
    }
    if (count < 4) return content;
    content.resize(end);
    return content + "[then " + std::to_string(count) + " lines of a single blank ended by CR LF" +
           (lastUnended ? ", and one more without" : "") + "]";
}

std::string folderRecord(const std::string& title, const std::string& folder, const Places& p) {
    std::string out = "# " + title + "\n";
    for (const auto& [name, stored] : listingOf(folder)) {
        std::string content = withBlankLinesCounted(normalized(stored, p));
        out += normalized(name, p) + ": " + content + (content.empty() || content.back() != '\n' ? "\n" : "");
    }
    return out;
}

// What the tool left in the folder it was started in (nothing, but for a support folder it was
// told to make there): each file by its size.
std::string startFolderRecord(const std::string& folder) {
    std::string out = "# start folder\n";
    std::vector<std::string> lines;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
        lines.push_back(std::filesystem::relative(e.path(), folder).string() +
                        (e.is_regular_file() ? " (" + std::to_string(e.file_size()) + " bytes)" : "/"));
    std::sort(lines.begin(), lines.end());
    for (const auto& l : lines)
        out += l + "\n";
    return out;
}

std::string record(const Scenario& s) {
    Places p;
    ToolResult installed = runTool({"install-support-files"}, p.home.path(), p.cwd.path());
    if (installed.status != 0) ADD_FAILURE() << installed.err;
    for (const auto& name : s.files)
        p.dir.touch(name, name);
    if (s.prepare) s.prepare(p.dir.path(), p.home.path());
    // Each scenario keeps its own journal of runs, recorded as a folder of its own.
    auto environment = [&](const Step& step) {
        std::vector<std::string> env = expanded(step.environment, p);
        env.push_back("KODRAVA_STATE=" + p.journal.path());
        return env;
    };
    for (const Step& step : s.before)
        runTool(expanded(step.args, p), p.home.path(), p.cwd.path(), environment(step));
    ToolResult r =
        runTool(expanded(s.recorded.args, p), p.home.path(), p.cwd.path(), environment(s.recorded));
    // A record is a file of ours like any other, and says its licence; the tag is split here so that
    // only the records carry it.
    std::string out = "# SPDX-"
                      "FileCopyrightText: 2026 The Kodrava 2 developers\n"
                      "# SPDX-"
                      "License-Identifier: GPL-2.0-or-later\n"
                      "$ kodrava2";
    for (const auto& a : s.recorded.args)
        out += " " + a;
    for (const auto& e : s.recorded.environment)
        out += "  [" + e + "]";
    // One JSON object is recorded a key a line, so that a change shows where it is; the bytes as
    // printed are the command-line tests' concern.
    std::string shown = r.out;
    if (std::find(s.recorded.args.begin(), s.recorded.args.end(), "--json") != s.recorded.args.end())
        shown = r.json().dump(1) + "\n";
    out += "\n# exit " + std::to_string(r.status) + "\n# stdout\n" + normalized(shown, p) + "# stderr\n" +
           normalized(r.err, p);
    out += folderRecord("directory", p.dir.path(), p);
    out += folderRecord("register folder", p.regs.path(), p);
    out += folderRecord("journal", p.journal.path(), p);
    out += startFolderRecord(p.cwd.path());
    return out;
}

std::string recordPath(const Scenario& s) {
    return std::string(KODRAVA_SOURCE_DIR) + "/tests/cli/golden/" + s.name + ".txt";
}

class Golden : public ::testing::TestWithParam<Scenario> {};

TEST_P(Golden, TheToolDoesWhatItsRecordSays) {
    const Scenario& s = GetParam();
    std::string now = record(s);
    if (const char* update = std::getenv("KODRAVA_GOLDEN_UPDATE"); update && *update == '1') {
        std::ofstream(recordPath(s), std::ios::binary) << now;
        return;
    }
    std::ifstream in(recordPath(s), std::ios::binary);
    ASSERT_TRUE(in) << "no record " << recordPath(s) << ": make it with KODRAVA_GOLDEN_UPDATE=1";
    std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(now, kept);
}

INSTANTIATE_TEST_SUITE_P(Scenarios, Golden, ::testing::ValuesIn(Scenarios),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kd2::test
