// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The tool on a camera card (exFAT through FUSE), which takes names that differ only in letter case
// for one name, beside an ordinary folder, which tells them apart.
#include "cli/tool.h"
#include "support/exfat_fixture.h"

#include <gmock/gmock.h>

namespace kd2::test {
namespace {

using ::testing::HasSubstr;

struct CardCase {
    const char* name;
    std::vector<std::string> files;
    Listing renamedOnAFolder; // what a run leaves in an ordinary folder
    std::vector<std::string> duplicatesOnACard;
};

void PrintTo(const CardCase& c, std::ostream* os) {
    *os << c.name;
}

const CardCase cardCases[] = {
    // b.jpg would become Obrazok1.jpg, which the card takes for obrazok1.jpg.
    {"AnotherFilesName",
     {"b.jpg", "obrazok1.jpg"},
     {{"Obrazok1.jpg", "b.jpg"}, {"Obrazok2.jpg", "obrazok1.jpg"}},
     {"Obrazok1.jpg"}},
    // The file's own old name differs from its new one only in letter case.
    {"TheFilesOwnName", {"obrazok1.jpg"}, {{"Obrazok1.jpg", "obrazok1.jpg"}}, {"Obrazok1.jpg"}},
};

class OnACard : public ExfatTest, public ::testing::WithParamInterface<CardCase> {
  protected:
    void SetUp() override {
        ExfatTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_EQ(tool({"install-support-files"}).status, 0);
    }
    ToolResult tool(const std::vector<std::string>& args) const {
        return runTool(args, home.path(), elsewhere.path());
    }

    TempDir home, elsewhere;
};

void fill(const std::string& dir, const CardCase& c) {
    for (const auto& n : c.files)
        writeFile(dir + "/" + n, n);
}

TEST_P(OnACard, ThePlanRefusesWhatTheCardWouldRefuseAndRenamesNothing) {
    fill(mountPoint, GetParam());
    auto before = listingOf(mountPoint);
    for (const char* verb : {"plan", "run"}) {
        SCOPED_TRACE(verb);
        ToolResult r = tool({verb, mountPoint, "--ext", "jpg", "--json"});
        EXPECT_EQ(r.status, 1) << r.err;
        nlohmann::json j = r.json();
        EXPECT_EQ(j["duplicates"], nlohmann::json(GetParam().duplicatesOnACard));
        EXPECT_EQ(j["refusal"]["code"], "duplicates");
        EXPECT_EQ(j["plan"]["volume"]["ignoresCase"], true);
        EXPECT_EQ(j["run"], nullptr);
        EXPECT_THAT(r.err, HasSubstr("already exist in " + mountPoint));
        // Why a name that differs only in case counts as existing.
        const std::string why = "The volume holding " + mountPoint + " ignores letter case: 1 of them";
        EXPECT_THAT(r.err, HasSubstr(why));
        EXPECT_THAT(j["refusal"]["message"].get<std::string>(), HasSubstr(why));
        EXPECT_EQ(listingOf(mountPoint), before);
    }
}

class InAFolder : public CliTest, public ::testing::WithParamInterface<CardCase> {};

TEST_P(InAFolder, ThePlanAndTheRunGoAsBefore) {
    fill(dir.path(), GetParam());
    ToolResult plan = tool({"plan", dir.path(), "--ext", "jpg", "--json"});
    EXPECT_EQ(plan.status, 0) << plan.err;
    EXPECT_EQ(plan.json()["duplicates"], nlohmann::json::array());
    ToolResult run = tool({"run", dir.path(), "--ext", "jpg"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(listingOf(dir.path()), GetParam().renamedOnAFolder);
}

auto caseName = [](const auto& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(Cases, OnACard, ::testing::ValuesIn(cardCases), caseName);
INSTANTIATE_TEST_SUITE_P(Cases, InAFolder, ::testing::ValuesIn(cardCases), caseName);

// A register whose new name the card holds in another letter case: the card finds the file, so the
// undo's check passes and the undo renames it back.
TEST_F(ExfatTest, TheUndoChecksNewNamesAsTheCardFindsThem) {
    TempDir home, elsewhere;
    ASSERT_EQ(runTool({"install-support-files"}, home.path(), elsewhere.path()).status, 0);
    writeFile(file("obrazok1.jpg"), "photo");
    std::string reg = elsewhere.file("card.kd2");
    writeFile(reg, mountPoint + "\r\nDSC1.JPG\r\nObrazok1.JPG\r\n \r\n \r\n");
    ToolResult r = runTool({"undo", reg}, home.path(), elsewhere.path());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Obrazok1.JPG undo DSC1.JPG OK\n");
    EXPECT_EQ(listingOf(mountPoint), (Listing{{"DSC1.JPG", "photo"}}));
}

} // namespace
} // namespace kd2::test
