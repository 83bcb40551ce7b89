// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// `plan --order` and `run --order`: pictures numbered by the time they were taken (their EXIF record,
// written here by exiv2 into JPEG and TIFF files), a file without one by its modification time, or
// all by the modification time; the metadata library loaded for the time taken only.
#include "cli/tool.h"
#include "support/modified_time.h"
#include "support/photo_fixtures.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace kd2::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

namespace fs = std::filesystem;

// The modification times are read on the local clock: the tests' is UTC.
const std::string Utc = "TZ=UTC0";

class Order : public CliTest {
  protected:
    // Two cameras' names, taken in an order other than the names', and one picture that records no
    // time (it stands by its modification time), all of the extension `ext`.
    void photos(const std::string& ext, const std::string& bytes) const {
        const struct {
            const char* name;
            const char* taken;
            const char* subSecond;
        } taken[] = {{"DSC_0001", "2024:05:01 10:00:05", ""},
                     {"DSC_0002", "2024:05:01 10:00:01", ""},
                     {"IMG_0001", "2024:05:01 10:00:03", "5"},
                     {"IMG_0002", "2024:05:01 10:00:03", "25"}};
        for (const auto& t : taken) {
            std::string path = dir.file(std::string(t.name) + "." + ext);
            writeFile(path, bytes);
            tagTaken(path, t.taken, t.subSecond);
            // Modified in name order, the other way round from when they were taken.
            setModified(path, "2024-06-01 00:00:00");
        }
        writeFile(dir.file("untagged." + ext), bytes);
        setModified(dir.file("untagged." + ext), "2024-05-01 10:00:02", 700'000'000);
    }
    nlohmann::json timesOf(const nlohmann::json& pairs) const {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& p : pairs)
            out.push_back({p["old"], p["time"], p["timeSource"]});
        return out;
    }
};

TEST_F(Order, TakenNumbersJpegsAndTiffsByTheTimeTheyWereTakenNotByName) {
    const struct {
        const char* ext;
        std::string bytes;
    } kinds[] = {{"jpg", greyJpeg()}, {"tif", greyTiff()}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.ext);
        TempDir place;
        for (const auto& name : dir.names())
            fs::remove(dir.file(name));
        photos(k.ext, k.bytes);
        std::string e = k.ext;
        ToolResult text = tool({"plan", dir.path(), "--ext", e, "--order", "taken"}, {Utc});
        ASSERT_EQ(text.status, 0) << text.err;
        EXPECT_EQ(text.err, "");
        EXPECT_EQ(text.out,
                  joinedLines({"DSC_0002." + e + " >>> Obrazok1." + e, "untagged." + e + " >>> Obrazok2." + e,
                               "IMG_0002." + e + " >>> Obrazok3." + e, "IMG_0001." + e + " >>> Obrazok4." + e,
                               "DSC_0001." + e + " >>> Obrazok5." + e}));
        ToolResult json = tool({"plan", dir.path(), "--ext", e, "--order", "taken", "--json"}, {Utc});
        ASSERT_EQ(json.status, 0) << json.err;
        EXPECT_EQ(json.json()["plan"]["order"], "taken");
        EXPECT_EQ(timesOf(json.json()["pairs"]), nlohmann::json::parse(R"([
            ["DSC_0002.)" + e + R"(", "2024-05-01T10:00:01", "exif"],
            ["untagged.)" + e + R"(", "2024-05-01T10:00:02.7", "modified"],
            ["IMG_0002.)" + e + R"(", "2024-05-01T10:00:03.25", "exif"],
            ["IMG_0001.)" + e + R"(", "2024-05-01T10:00:03.5", "exif"],
            ["DSC_0001.)" + e + R"(", "2024-05-01T10:00:05", "exif"]])"));
    }
}

TEST_F(Order, ModifiedNumbersByTheModificationTimeAndNameIsTheListingsOrder) {
    photos("jpg", greyJpeg());
    ToolResult modified = tool({"plan", dir.path(), "--ext", "jpg", "--order", "modified", "--json"}, {Utc});
    ASSERT_EQ(modified.status, 0) << modified.err;
    EXPECT_EQ(modified.json()["plan"]["order"], "modified");
    // The four modified at the same moment in name order, after the one modified earlier.
    EXPECT_EQ(timesOf(modified.json()["pairs"]), nlohmann::json::parse(R"([
        ["untagged.jpg", "2024-05-01T10:00:02.7", "modified"],
        ["DSC_0001.jpg", "2024-06-01T00:00:00", "modified"],
        ["DSC_0002.jpg", "2024-06-01T00:00:00", "modified"],
        ["IMG_0001.jpg", "2024-06-01T00:00:00", "modified"],
        ["IMG_0002.jpg", "2024-06-01T00:00:00", "modified"]])"));
    for (const std::vector<std::string>& order : {std::vector<std::string>{}, {"--order", "name"}}) {
        std::vector<std::string> args = {"plan", dir.path(), "--ext", "jpg", "--json"};
        args.insert(args.end(), order.begin(), order.end());
        ToolResult name = tool(args, {Utc});
        ASSERT_EQ(name.status, 0) << name.err;
        EXPECT_EQ(name.json()["plan"]["order"], "name");
        // No time in name order: the pairs are as they always were.
        EXPECT_EQ(name.json()["pairs"][0],
                  nlohmann::json::parse(R"({"old":"DSC_0001.jpg","new":"Obrazok1.jpg"})"));
        EXPECT_EQ(name.json()["pairs"][4]["old"], "untagged.jpg");
    }
}

// The run renames in the order planned, and its register records those pairs, so the undo puts
// every file back under its own name.
TEST_F(Order, ARunInTheOrderTakenIsUndoneByItsRegister) {
    photos("jpg", greyJpeg());
    Listing before = listingOf(dir.path());
    TempDir regs;
    std::string reg = regs.file("run.kd2");
    ToolResult run = tool({"run", dir.path(), "--ext", "jpg", "--order", "taken", "--register", reg}, {Utc});
    ASSERT_EQ(run.status, 0) << run.err;
    Listing after = listingOf(dir.path());
    EXPECT_EQ(after.at("Obrazok1.jpg"), before.at("DSC_0002.jpg"));
    EXPECT_EQ(after.at("Obrazok2.jpg"), before.at("untagged.jpg"));
    EXPECT_EQ(after.at("Obrazok5.jpg"), before.at("DSC_0001.jpg"));
    EXPECT_THAT(readFile(reg), HasSubstr("DSC_0002.jpg\r\nObrazok1.jpg\r\nuntagged.jpg\r\nObrazok2.jpg\r\n"));
    ToolResult undo = tool({"undo", reg});
    ASSERT_EQ(undo.status, 0) << undo.err;
    EXPECT_EQ(listingOf(dir.path()), before);
}

TEST_F(Order, AnOrderNotKnownIsAUsageErrorInTheMessagesLanguage) {
    dir.touch("a.JPG");
    const struct {
        const char* lang;
        const char* said;
    } cases[] = {{"LANG=C.UTF-8", "--order: date not in {name,taken,modified}\nRun with --help"},
                 {"LANG=sk_SK.UTF-8",
                  "--order: hodnota date nie je medzi povolenými {name,taken,modified}\nViac informácií"}};
    for (const auto& c : cases) {
        for (const char* verb : {"plan", "run"}) {
            ToolResult r = tool({verb, dir.path(), "--order", "date"}, {c.lang});
            EXPECT_EQ(r.status, 2) << verb;
            EXPECT_EQ(r.out, "");
            EXPECT_THAT(r.err, HasSubstr(c.said)) << verb;
        }
    }
    EXPECT_TRUE(fs::exists(dir.file("a.JPG")));
    // A resumed run renames what its register says, in its order: no order can be given to it.
    ToolResult resume = tool({"run", "--resume", dir.file("r.kd2"), "--order", "taken"});
    EXPECT_EQ(resume.status, 2);
    EXPECT_THAT(resume.err, HasSubstr("--order excludes --resume"));
}

// Only `--order taken` of a directory with files to order maps the metadata library; every other
// start, the window's too, is as it was.
TEST_F(Order, OnlyTheOrderTakenLoadsTheMetadataLibrary) {
    const char* metadata[] = {"libkodrava2-photo-time", "libexiv2"};
    const struct {
        const char* name;
        std::vector<std::string> args;
        bool loads;
    } cases[] = {
        {"plan", {"plan", dir.path()}, false},
        {"plan by name", {"plan", dir.path(), "--order", "name"}, false},
        {"plan modified", {"plan", dir.path(), "--order", "modified", "--json"}, false},
        {"run", {"run", dir.path(), "--ext", "png"}, false},
        {"version", {"--version"}, false},
        {"help", {"plan", "--help"}, false},
        {"taken, nothing to order", {"plan", dir.path(), "--ext", "png", "--order", "taken"}, false},
        {"taken", {"plan", dir.path(), "--order", "taken"}, true},
    };
    dir.touch("a.JPG");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ToolResult r = tool(c.args, {"LD_DEBUG=libs"});
        EXPECT_THAT(r.status, ::testing::AnyOf(0, 1)) << r.err;
        // The loader does report what it loads.
        ASSERT_THAT(r.err, HasSubstr("libstdc++"));
        for (const char* library : metadata) {
            if (c.loads)
                EXPECT_THAT(r.err, HasSubstr(library));
            else
                EXPECT_THAT(r.err, Not(HasSubstr(library)));
        }
    }
}

// The module lies beside the tool in the build tree and in lib/kodrava2 beside bin/ when installed;
// a tool without it says so for the order taken alone.
TEST_F(Order, TheTimeTakenComesFromTheModuleBesideTheToolOrInLibBesideBin) {
    photos("jpg", greyJpeg());
    fs::path built(toolPath());
    TempDir alone, prefix;
    fs::copy_file(built, alone.file("kodrava2"));
    fs::create_directories(prefix.file("bin"));
    fs::create_directories(prefix.file("lib/kodrava2"));
    fs::copy_file(built, prefix.file("bin/kodrava2"));
    fs::copy_file(built.parent_path() / "libkodrava2-photo-time.so",
                  prefix.file("lib/kodrava2/libkodrava2-photo-time.so"));
    std::vector<std::string> taken = {"plan", dir.path(), "--ext", "jpg", "--order", "taken"};
    ToolResult installed =
        runToolAt(prefix.file("bin/kodrava2"), taken, home.path(), elsewhere.path(), {Utc});
    EXPECT_EQ(installed.status, 0) << installed.err;
    EXPECT_THAT(installed.out, HasSubstr("DSC_0002.jpg >>> Obrazok1.jpg\n"));
    ToolResult missing = runToolAt(alone.file("kodrava2"), taken, home.path(), elsewhere.path(), {Utc});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.out, "");
    EXPECT_THAT(missing.err, HasSubstr("libkodrava2-photo-time.so"));
    ToolResult byName = runToolAt(alone.file("kodrava2"), {"plan", dir.path(), "--ext", "jpg"}, home.path(),
                                  elsewhere.path());
    EXPECT_EQ(byName.status, 0) << byName.err;
}

} // namespace
} // namespace kd2::test
