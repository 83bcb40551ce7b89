// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The plan on a camera card refuses what the card refuses and no more: names it cannot hold, and
// names it takes for an existing one, asked of the card itself.
#include "cli/tool.h"
#include "support/fat_fixture.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <type_traits>

namespace kd2::test {
namespace {

using ::testing::HasSubstr;

// The tool on a card's volume through FUSE, with support files of its own.
template <class Volume> class ToolOnACard : public Volume {
  protected:
    void SetUp() override {
        Volume::SetUp();
        if (this->IsSkipped()) return;
        ASSERT_EQ(tool({"install-support-files"}).status, 0);
    }
    ToolResult tool(std::vector<std::string> args, bool json = false) const {
        if (json) args.push_back("--json");
        return runTool(args, home.path(), elsewhere.path());
    }

    TempDir home, elsewhere;
};

struct VolumeName {
    template <class T> static std::string GetName(int) {
        return std::is_same_v<T, FatTest> ? "Fat32" : "Exfat";
    }
};
using Cards = ::testing::Types<ExfatTest, FatTest>;
TYPED_TEST_SUITE(ToolOnACard, Cards, VolumeName);

TYPED_TEST(ToolOnACard, ABaseWithACharacterTheCardRefusesIsRefusedByThePlan) {
    for (const char* n : {"DSC1.JPG", "DSC2.JPG"})
        writeFile(this->file(n), n);
    const Listing before = listingOf(this->mountPoint);
    const std::string kind = std::is_same_v<TypeParam, FatTest> ? "FAT" : "exFAT";
    for (std::string base : {"a:b", "a?"})
        for (const char* verb : {"plan", "run"})
            for (bool json : {false, true}) {
                SCOPED_TRACE(base + " " + verb + (json ? " --json" : ""));
                ToolResult r = this->tool({verb, this->mountPoint, "--base", base}, json);
                EXPECT_EQ(r.status, 1) << r.err;
                EXPECT_THAT(r.err, HasSubstr("The plan cannot run: the " + kind + " volume of " +
                                             this->mountPoint + " refuses \"" + base.substr(1, 1) +
                                             "\" in a file name, as in \"" + base + "1.JPG\""));
                EXPECT_THAT(r.err, HasSubstr("Choose another --base or --ext."));
                if (json) {
                    nlohmann::json j = r.json();
                    EXPECT_EQ(j["refusal"]["code"], "volume-refuses");
                    EXPECT_EQ(j["refusal"]["name"], base + "1.JPG");
                    char code[8];
                    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(base[1]));
                    EXPECT_EQ(j["refusal"]["character"], code);
                    EXPECT_EQ(j["run"], nullptr);
                } else {
                    EXPECT_EQ(r.out, "DSC1.JPG >>> " + base + "1.JPG\nDSC2.JPG >>> " + base + "2.JPG\n");
                }
                EXPECT_EQ(listingOf(this->mountPoint), before);
            }
}

using ToolOnExfat = ToolOnACard<ExfatTest>;

// exfat-fuse lists the newest entry first. Copied last, a file whose name holds a letter the card does
// not fold (the dotless ı) is what an earlier probe asked about, and took the card for case-sensitive.
TEST_F(ToolOnExfat, ANewestFileOfALetterTheCardDoesNotFoldDoesNotFoolThePlan) {
    for (const char* n : {"b.jpg", "obrazok1.jpg", "\xc4\xb1.jpg"})
        writeFile(file(n), n);
    const Listing before = listingOf(mountPoint);
    for (const char* verb : {"plan", "run"})
        for (bool json : {false, true}) {
            SCOPED_TRACE(std::string(verb) + (json ? " --json" : ""));
            ToolResult r = tool({verb, mountPoint, "--ext", "jpg"}, json);
            EXPECT_EQ(r.status, 1) << r.err;
            EXPECT_THAT(r.err, HasSubstr("1 of its new names already exist in " + mountPoint));
            if (json) {
                EXPECT_EQ(r.json()["duplicates"], nlohmann::json::array({"Obrazok1.jpg"}));
            }
            EXPECT_EQ(listingOf(mountPoint), before);
        }
}

struct CaseOnly {
    const char* what;
    const char* from; // the letter of the file's name
    const char* to;   // the base that gives it in another case
    bool cardFolds;
};

void PrintTo(const CaseOnly& c, std::ostream* os) {
    *os << c.what;
}

// The tool's folding takes each pair for one letter; the card's upcase table only some of them.
const CaseOnly caseOnlyRenames[] = {
    {"DotlessI", "\xc4\xb1", "I", false},
    {"LongS", "\xc5\xbf", "S", false},
    {"DzDigraph", "\xc7\x86", "\xc7\x85", false},               // ǆ to ǅ
    {"MicroSign", "\xc2\xb5", "\xce\xbc", false},               // µ to μ
    {"Deseret", "\xf0\x90\x90\xa8", "\xf0\x90\x90\x80", false}, // 𐐨 to 𐐀
    {"Cherokee", "\xea\xad\xb0", "\xe1\x8e\xa0", false},        // ꭰ to Ꭰ
    {"SlovakC", "\xc4\x8d", "\xc4\x8c", true},                  // č to Č
    {"Cyrillic", "\xd0\xb6", "\xd0\x96", true},                 // ж to Ж
};

class CaseOnlyOnACard : public ToolOnExfat, public ::testing::WithParamInterface<CaseOnly> {};

TEST_P(CaseOnlyOnACard, ThePlanAndTheRunDoWhatTheCardDoes) {
    const CaseOnly& c = GetParam();
    const std::string from = std::string(c.from) + "1.jpg", to = std::string(c.to) + "1.jpg";
    writeFile(file(from), "photo");
    ToolResult plan = tool({"plan", mountPoint, "--ext", "jpg", "--base", c.to}, true);
    ToolResult run = tool({"run", mountPoint, "--ext", "jpg", "--base", c.to});
    if (c.cardFolds) {
        // The card takes the new name for the file's own: creating it fails, so the plan refuses.
        EXPECT_EQ(plan.status, 1) << plan.err;
        EXPECT_EQ(plan.json()["duplicates"], nlohmann::json::array({to}));
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_EQ(listingOf(mountPoint), (Listing{{from, "photo"}}));
    } else {
        EXPECT_EQ(plan.status, 0) << plan.err;
        EXPECT_EQ(plan.json()["duplicates"], nlohmann::json::array());
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, from + " >>> " + to + " OK\n");
        EXPECT_EQ(listingOf(mountPoint), (Listing{{to, "photo"}}));
    }
}

INSTANTIATE_TEST_SUITE_P(Pairs, CaseOnlyOnACard, ::testing::ValuesIn(caseOnlyRenames),
                         [](const auto& info) { return std::string(info.param.what); });

// On an ordinary folder the same bases plan and run as before.
TEST_F(CliTest, InAnOrdinaryFolderACardsCharactersAreNoReasonToRefuse) {
    writeFile(dir.file("DSC1.JPG"), "photo");
    ToolResult plan = tool({"plan", dir.path(), "--base", "a:b?"});
    EXPECT_EQ(plan.status, 0) << plan.err;
    EXPECT_EQ(plan.err, "");
    ToolResult run = tool({"run", dir.path(), "--base", "a:b?"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(listingOf(dir.path()), (Listing{{"a:b?1.JPG", "photo"}}));
}

} // namespace
} // namespace kd2::test
