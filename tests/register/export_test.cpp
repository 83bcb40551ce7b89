// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "main_window/main_window_texts.h"
#include "register/register_fixture.h"
#include "support/fifo_peer.h"
#include "support/file_size_limit.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

namespace kd2::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ExportTest : public RegisterTest {
  protected:
    TempDir dir, out;

    // Three pictures planned with the inputs the window starts with.
    void planThree(std::size_t templateLines) {
        dir.touch("DSC0001.JPG");
        dir.touch("DSC0002.JPG");
        dir.touch("DSC0003.JPG");
        start(templateLines);
        show(dir.path());
        ASSERT_EQ(form().StatusBar1.panel(2)(), main_window_texts::RegisterEdited);
        ASSERT_FALSE(form().RegisterSaved);
    }

    std::string expectedPairs() const {
        return dir.path() + "\r\n" +
               "DSC0001.JPG\r\nObrazok1.JPG\r\nDSC0002.JPG\r\nObrazok2.JPG\r\nDSC0003.JPG\r\nObrazok3."
               "JPG\r\n";
    }
};

TEST_F(ExportTest, ThreePairsOverATenLineTemplateGiveExactlyTheTemplatesTenLines) {
    planThree(10);
    // Typed without an extension: the name is used as typed.
    exportTo(out.file("register"));

    EXPECT_THAT(dialogs.texts(), IsEmpty());
    EXPECT_THAT(out.names(), ElementsAre("register"));
    EXPECT_EQ(readFile(out.file("register")), expectedPairs() + " \r\n \r\n \r\n");
    EXPECT_TRUE(form().RegisterSaved);
    EXPECT_EQ(form().StatusBar1.panel(2)(), "Register SAVE");

    ASSERT_EQ(dialogs.shown.size(), 1u);
    const auto& save = dialogs.shown[0];
    EXPECT_EQ(save.kind, ScriptedDialogs::Shown::Save);
    EXPECT_EQ(save.options.filter, "Kodrava 2  * . kd2|*.kd2|Kodrava 1  * . reg|*.reg|All|*.*");
    EXPECT_EQ(save.options.defaultName, "default.kd2");
}

TEST_F(ExportTest, AnExistingFileIsReplacedWithoutAQuestion) {
    planThree(10);
    std::string longer(5000, 'x');
    writeFile(out.file("old.kd2"), longer);
    exportTo(out.file("old.kd2"));

    EXPECT_THAT(takeTexts(), IsEmpty());
    EXPECT_EQ(readFile(out.file("old.kd2")), expectedPairs() + " \r\n \r\n \r\n");
}

TEST_F(ExportTest, CancelWritesNothingButCountsAsSavedSoTheRunDoesNotAsk) {
    planThree(10);
    form().Zapnut2Click(); // the run would ask to save while no register was saved
    exportTo(std::nullopt);

    EXPECT_THAT(out.names(), IsEmpty());
    EXPECT_THAT(takeTexts(), IsEmpty());
    EXPECT_EQ(form().StatusBar1.panel(2)(), "Register SAVE");
    EXPECT_TRUE(form().RegisterSaved);

    pressStart();
    EXPECT_THAT(takeTexts(), IsEmpty());
    EXPECT_THAT(dir.names(), ElementsAre("Obrazok1.JPG", "Obrazok2.JPG", "Obrazok3.JPG"));
}

TEST_F(ExportTest, AFolderThatDoesNotExistIsReportedAndLeavesTheRegisterUnsaved) {
    planThree(10);
    std::string path = out.file("missing/reg.kd2");
    exportTo(path);

    auto texts = takeTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find(path), std::string::npos) << texts[0];
    EXPECT_EQ(form().StatusBar1.panel(2)(), main_window_texts::RegisterEdited);
    EXPECT_FALSE(form().RegisterSaved);
    EXPECT_THAT(out.names(), IsEmpty());
}

// A full disk while the register is written over an earlier one at the same path: the earlier one
// survives whole, and the register does not count as saved.
TEST_F(ExportTest, AFullDiskLeavesAnEarlierRegisterWhole) {
    planThree(0);
    const std::string earlier = registerText("/elsewhere", {{"a.JPG", "b.JPG"}}, 5);
    writeFile(out.file("reg.kd2"), earlier);
    {
        FileSizeLimit full(earlier.size() + 10);
        exportTo(out.file("reg.kd2"));
    }
    EXPECT_THAT(takeTexts(), ElementsAre(::testing::HasSubstr(out.file("reg.kd2"))));
    EXPECT_EQ(readFile(out.file("reg.kd2")), earlier);
    EXPECT_THAT(out.names(), ElementsAre("reg.kd2"));
    EXPECT_FALSE(form().RegisterSaved);
}

TEST_F(ExportTest, AFifoAtTheChosenPathIsRefusedWithoutWaitingAndKept) {
    planThree(10);
    const std::string fifo = out.file("reg.kd2");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    FifoPeer peer(fifo);
    exportTo(fifo);
    EXPECT_THAT(takeTexts(), ElementsAre(::testing::HasSubstr(fifo + ": not a regular file")));
    EXPECT_FALSE(form().RegisterSaved);
    struct stat st {};
    ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_THAT(out.names(), ElementsAre("reg.kd2"));
}

// The directory as typed, with "." and ".." parts and a link: the register holds its canonical path.
TEST_F(ExportTest, TheRegisterHoldsTheCanonicalDirectory) {
    planThree(10);
    const std::string base = std::filesystem::path(dir.path()).filename();
    std::filesystem::create_symlink(dir.path(), out.file("link"));
    for (const std::string& typed : {dir.path() + "/../" + base + "/.", out.file("link") + "/"}) {
        SCOPED_TRACE(typed);
        show(typed);
        EXPECT_EQ(form().RichEdit1.get(0), dir.path());
        exportTo(out.file("reg.kd2"));
        EXPECT_EQ(readFile(out.file("reg.kd2")), expectedPairs() + " \r\n \r\n \r\n");
    }
}

// Templates shorter than 2n + 3 lines, with and without a break after the last line.
struct ShortTemplate {
    std::size_t lines;
    bool finalBreak;
};

class ShortTemplateExport : public ExportTest, public ::testing::WithParamInterface<ShortTemplate> {};

TEST_P(ShortTemplateExport, StillHoldsEveryPairAndAnEndMarkAndReadsBack) {
    std::string templateText = installedTemplateText(GetParam().lines);
    if (!GetParam().finalBreak) templateText.resize(templateText.size() - 2);
    writeFile(home.file("kd2.for"), templateText);
    planThree(0);
    exportTo(out.file("short.kd2"));
    ASSERT_THAT(takeTexts(), IsEmpty());

    // The template's own lines, as many as the pairs need, and its final break when it has one.
    std::string expected = expectedPairs() + " \r\n ";
    if (GetParam().finalBreak) expected += "\r\n";
    EXPECT_EQ(readFile(out.file("short.kd2")), expected);

    // Read back after the run: the import finds all three new names.
    pressStart();
    ASSERT_THAT(dir.names(), ElementsAre("Obrazok1.JPG", "Obrazok2.JPG", "Obrazok3.JPG"));
    importFrom(out.file("short.kd2"));
    EXPECT_THAT(takeTexts(), IsEmpty());
    EXPECT_EQ(form().StatusBar1.panel(1)(), "UNDO");
    EXPECT_EQ(form().ImportedPairs, 3);
    EXPECT_EQ(form().Memo1.get(2), "DSC0003.JPG");
}

INSTANTIATE_TEST_SUITE_P(Lines, ShortTemplateExport,
                         ::testing::Values(ShortTemplate{1, true}, ShortTemplate{7, true},
                                           ShortTemplate{8, true}, ShortTemplate{1, false},
                                           ShortTemplate{8, false}),
                         [](const auto& info) {
                             return std::to_string(info.param.lines) +
                                    (info.param.finalBreak ? "WithBreak" : "WithoutBreak");
                         });

// A directory whose path holds a line break cannot stand on register line 0: no register is written,
// and the run that asked for one renames nothing.
class LineBreakDirectoryExport : public ExportTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LineBreakDirectoryExport, IsRefusedAndTheRunRenamesNothing) {
    TempDir parent;
    const std::string odd = parent.mkdir(std::string("Foto") + GetParam() + "2001");
    for (const char* n : {"DSC0001.JPG", "DSC0002.JPG"})
        writeFile(odd + "/" + n, n);
    start();
    show(odd);
    ASSERT_TRUE(form().Button3.Enabled());

    exportTo(out.file("reg.kd2"));
    auto texts = takeTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_THAT(texts[0], ::testing::HasSubstr("znak konca riadka"));
    EXPECT_THAT(out.names(), IsEmpty());
    EXPECT_FALSE(form().RegisterSaved);

    form().Zapnut2Click();
    dialogs.confirmAnswers = {true};
    dialogs.fileAnswers = {out.file("reg.kd2")};
    pressStart();
    EXPECT_EQ(takeTexts().size(), 2u); // the question, then the refusal
    EXPECT_FALSE(form().LastRun.has_value());
    EXPECT_THAT(out.names(), IsEmpty());
    EXPECT_THAT(contents(odd), ::testing::ElementsAre(::testing::Pair("DSC0001.JPG", "DSC0001.JPG"),
                                                      ::testing::Pair("DSC0002.JPG", "DSC0002.JPG")));
}

INSTANTIATE_TEST_SUITE_P(Breaks, LineBreakDirectoryExport, ::testing::Values("\n", "\r", "\r\n"));

// Templates whose lines are not single blanks: the register still carries its end mark after the
// last pair, so the run it was saved for can be undone.
class OddTemplateExport : public ExportTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(OddTemplateExport, WritesTheEndMarkAndReadsBack) {
    std::string templateText;
    for (int i = 0; i < 10; ++i)
        templateText += std::string(GetParam()) + "\r\n";
    writeFile(home.file("kd2.for"), templateText);
    planThree(0);
    exportTo(out.file("odd.kd2"));
    ASSERT_THAT(takeTexts(), IsEmpty());

    LineList written;
    written.load(out.file("odd.kd2"));
    ASSERT_EQ(written.size(), 11u);
    EXPECT_EQ(written.get(7), " ");
    EXPECT_EQ(written.get(8), " ");
    EXPECT_EQ(written.get(9), GetParam());
    EXPECT_EQ(written.get(10), "");

    pressStart();
    ASSERT_THAT(dir.names(), ElementsAre("Obrazok1.JPG", "Obrazok2.JPG", "Obrazok3.JPG"));
    importFrom(out.file("odd.kd2"));
    EXPECT_THAT(takeTexts(), IsEmpty());
    EXPECT_EQ(form().StatusBar1.panel(1)(), "UNDO");
    EXPECT_EQ(form().ImportedPairs, 3);
    pressStart();
    EXPECT_THAT(dir.names(), ElementsAre("DSC0001.JPG", "DSC0002.JPG", "DSC0003.JPG"));
}

INSTANTIATE_TEST_SUITE_P(Lines, OddTemplateExport, ::testing::Values("", "x", "  ", "\t", "Kodrava"));

} // namespace
} // namespace kd2::test
