// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "main_window/form_fixture.h"
#include "main_window/main_window_texts.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>

namespace kd2::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

const std::string SaveQuestion = main_window_texts::SaveOldNamesQuestion;

// The tests bring the form into a ready state, from a plan over a temporary directory or by
// filling the lists by hand, press start, and compare the files on disk with what the form reports
// in the view, LastRun, RegisterSaved and the dialog texts. A pair that fails and a run stopped
// before its first rename leave different traces: the former an ERR mark and a LastRun with a
// failure count, the latter an unmarked view and an empty LastRun.
class RunTest : public FormTest {
  protected:
    // Three files holding their own names, planned ready in `d`.
    void planThree(const TempDir& d) {
        // Because the content equals the original name, a renamed file still tells where it came
        // from: Obrazok2.JPG must read "b.JPG".
        for (const char* n : {"a.JPG", "b.JPG", "c.JPG"})
            d.touch(n);
        show(d.path());
        // A failing ASSERT in a helper returns from the helper only, so the calling test carries
        // on and may report further failures that follow from this one.
        ASSERT_TRUE(form().Button3.Enabled());
        ASSERT_EQ(form().StatusBar1.panel(1)(), "RENAME");
        ASSERT_THAT(takeTexts(), IsEmpty());
    }
    // The expected view after a run: the directory first, then one line per pair. Marks are
    // appended without a separator, so the caller supplies the leading space; " ERR" as m2 gives
    // "b.JPG >>> Obrazok2.JPG ERR".
    std::vector<std::string> markedView(const std::string& directory, const char* m1, const char* m2,
                                        const char* m3) {
        return {directory, std::string("a.JPG >>> Obrazok1.JPG") + m1,
                std::string("b.JPG >>> Obrazok2.JPG") + m2, std::string("c.JPG >>> Obrazok3.JPG") + m3};
    }
};

TEST_F(RunTest, AReadyPlanIsCarriedOutAndEveryLineMarkedOk) {
    planThree(dir);
    pressStart();

    auto& f = form();
    EXPECT_THAT(takeTexts(), IsEmpty());
    EXPECT_THAT(dir.names(), ElementsAre("Obrazok1.JPG", "Obrazok2.JPG", "Obrazok3.JPG"));
    EXPECT_EQ(readFile(dir.file("Obrazok1.JPG")), "a.JPG");
    EXPECT_EQ(readFile(dir.file("Obrazok2.JPG")), "b.JPG");
    EXPECT_EQ(readFile(dir.file("Obrazok3.JPG")), "c.JPG");
    EXPECT_EQ(view(), markedView(dir.path(), " OK", " OK", " OK"));
    // A plan that has been carried out must not be startable a second time.
    EXPECT_FALSE(f.Button3.Enabled());
    EXPECT_EQ(f.StatusBar1.panel(1)(), "RENAME");
    EXPECT_TRUE(f.LastRun.has_value());
    EXPECT_EQ(f.LastRun.value().pairs.size(), 3u);
    EXPECT_EQ(f.LastRun.value().failed, 0);
    // The maximum is the number of pairs, here 3, and the position is back at 0 once the run ends.
    EXPECT_EQ(f.ProgressBar1.Max(), 3);
    EXPECT_EQ(f.ProgressBar1.Position(), 0);
    EXPECT_EQ(f.Cursor(), CursorShape::Arrow);
    // The lists keep their pairs.
    EXPECT_EQ(oldNames(), std::vector<std::string>({"a.JPG", "b.JPG", "c.JPG"}));
    EXPECT_EQ(newNames(), numbered("Obrazok", 1, 3, ".JPG"));

    // Reading the list again plans the renamed files, each a duplicate of itself.
    act([&] { f.Label1Click(); });
    EXPECT_EQ(view(), expectedReport(dir.path(), numbered("Obrazok", 1, 3, ".JPG")));
    EXPECT_FALSE(f.Button3.Enabled());
}

TEST_F(RunTest, ASourceDeletedBeforeTheRunIsMarkedErrAndTheRestGoOn) {
    planThree(dir);
    // Deleted after planning, so the plan still holds the pair and only the rename itself can find
    // the file gone.
    std::filesystem::remove(dir.file("b.JPG"));
    pressStart();

    // c.JPG still becomes number 3: a failed pair leaves a gap and does not shift the numbers
    // after it.
    EXPECT_THAT(dir.names(), ElementsAre("Obrazok1.JPG", "Obrazok3.JPG"));
    EXPECT_EQ(view(), markedView(dir.path(), " OK", " ERR", " OK"));
    EXPECT_EQ(form().LastRun.value().failed, 1);
    EXPECT_THAT(takeTexts(), IsEmpty());
}

TEST_F(RunTest, ATargetCreatedAfterThePlanIsNeverReplaced) {
    planThree(dir);
    // A POSIX rename silently replaces an existing target. The content differs from "b.JPG", so an
    // overwrite would show in the text even though the name stayed the same.
    dir.touch("Obrazok2.JPG", "precious");
    pressStart();

    EXPECT_THAT(dir.names(), ElementsAre("Obrazok1.JPG", "Obrazok2.JPG", "Obrazok3.JPG", "b.JPG"));
    EXPECT_EQ(readFile(dir.file("Obrazok2.JPG")), "precious");
    EXPECT_EQ(readFile(dir.file("b.JPG")), "b.JPG");
    EXPECT_EQ(readFile(dir.file("Obrazok3.JPG")), "c.JPG");
    EXPECT_EQ(view(), markedView(dir.path(), " OK", " ERR", " OK"));
    EXPECT_EQ(form().LastRun.value().failed, 1);
}

// A plan whose start index was lowered renames nothing: "Štart" stays disabled until "Obnoviť",
// which the lowered field enabled, plans with the new index.
TEST_F(RunTest, ALoweredStartIndexLeavesStartDisabledUntilObnovitPlansWithIt) {
    touchAll(dir, numbered("f", 10, 19, ".JPG"));
    show(dir.path());
    act([&] { form().SpinEdit1.setValue(9991); });
    refresh();
    auto& f = form();
    ASSERT_EQ(f.StatusBar1.panel(1)(), "ERROR");
    takeTexts();
    f.settings = withLine(f.settings, 7, "True");
    auto files = dir.names();
    auto before = view();

    EXPECT_FALSE(f.Button3.Enabled());
    pressStart();
    EXPECT_THAT(takeTexts(), IsEmpty());
    EXPECT_EQ(dir.names(), files);
    EXPECT_EQ(view(), before);
    EXPECT_FALSE(f.LastRun.has_value());

    ASSERT_TRUE(f.Button6.Enabled());
    act([&] { f.Button6.click(); });
    EXPECT_EQ(f.StatusBar1.panel(1)(), "RENAME");
    EXPECT_TRUE(f.Button3.Enabled());
    dialogs.confirmAnswers = {false};
    pressStart();
    EXPECT_EQ(dir.names(), numbered("Obrazok", 9990, 9999, ".JPG"));
}

// After a run the file list still holds the old names; each button reads it again, so the plan
// pairs the renamed files (each a duplicate of itself), not names that are gone.
TEST_F(RunTest, AfterARunEachButtonPlansTheFilesAsTheyAreNamedNow) {
    auto& f = form();
    const std::pair<const char*, std::function<void()>> buttons[] = {
        {"Obnoviť", [&] { f.Button6.click(); }},
        {"Reset", [&] { f.Button5.click(); }},
        {"Vybrať",
         [&] {
             f.ComboBox1.choose(8); // JPG
             f.Button4.click();
         }},
    };
    for (const auto& [what, press] : buttons) {
        SCOPED_TRACE(what);
        TempDir d;
        planThree(d);
        pressStart();
        ASSERT_THAT(d.names(), ElementsAre("Obrazok1.JPG", "Obrazok2.JPG", "Obrazok3.JPG"));
        // A name typed and typed back enables "Obnoviť" and "Reset", as it would for a user.
        act([&] {
            f.Edit1.Text = "Foto";
            f.Edit1.Text = "Obrazok";
        });
        act(press);
        EXPECT_EQ(oldNames(), numbered("Obrazok", 1, 3, ".JPG"));
        EXPECT_EQ(view(), expectedReport(d.path(), numbered("Obrazok", 1, 3, ".JPG")));
        EXPECT_FALSE(f.Button3.Enabled());
    }
}

TEST_F(RunTest, TheSaveOfferIsMadeOnlyWhileNoRegisterWasSavedAndTheSettingAsksForIt) {
    struct Case {
        const char* what;
        std::string setting; // settings line 7
        bool exportFirst;
        std::deque<bool> answers;
        std::optional<std::string> saveAs; // a name in the output folder, or a cancelled dialog
        bool asked;
        bool registerWritten;
        bool savedAfter;
        bool renamed = true;
    };
    const Case cases[] = {
        {"asked, No", "True", false, {false}, "reg.kd2", true, false, false},
        {"asked, Yes", "True", false, {true}, "reg.kd2", true, true, true},
        // A register asked for and not had: nothing changes.
        {"asked, Yes, dialog cancelled", "True", false, {true}, std::nullopt, true, false, false, false},
        {"after an export", "True", true, {true}, "other.kd2", false, true, true},
        {"setting False", "False", false, {true}, "reg.kd2", false, false, false},
        {"setting in other letter case", "true", false, {true}, "reg.kd2", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir d, out;
        planThree(d);
        auto& f = form();
        ASSERT_FALSE(f.RegisterSaved);
        f.settings = withLine(f.settings, 7, c.setting);
        if (c.exportFirst) {
            dialogs.fileAnswers = {out.file("reg.kd2")};
            act([&] { f.Button1Click(); });
        }
        dialogs.shown.clear();
        dialogs.confirmAnswers = c.answers;
        dialogs.fileAnswers = {c.saveAs ? std::optional<std::string>(out.file(*c.saveAs)) : std::nullopt};
        pressStart();

        if (c.asked)
            EXPECT_THAT(takeTexts(), ElementsAre(SaveQuestion));
        else
            EXPECT_THAT(takeTexts(), IsEmpty());
        if (c.renamed) {
            EXPECT_THAT(d.names(), ElementsAre("Obrazok1.JPG", "Obrazok2.JPG", "Obrazok3.JPG"));
            EXPECT_EQ(view(), markedView(d.path(), " OK", " OK", " OK"));
            EXPECT_FALSE(f.Button3.Enabled());
        } else {
            EXPECT_THAT(d.names(), ElementsAre("a.JPG", "b.JPG", "c.JPG"));
            EXPECT_EQ(view(), markedView(d.path(), "", "", ""));
            EXPECT_TRUE(f.Button3.Enabled());
            EXPECT_EQ(f.StatusBar1.panel(2)(), main_window_texts::RegisterEdited);
        }
        EXPECT_EQ(f.RegisterSaved, c.savedAfter);
        if (c.registerWritten) {
            EXPECT_THAT(out.names(), ElementsAre("reg.kd2"));
            // Written before the renames, from the plan's pairs.
            EXPECT_THAT(readFile(out.file("reg.kd2")),
                        ::testing::StartsWith(d.path() + "\r\na.JPG\r\nObrazok1.JPG\r\nb.JPG\r\n"));
        } else {
            EXPECT_THAT(out.names(), IsEmpty());
        }
    }
}

// Yes, then Cancel in the save dialog: the next "Štart" asks again, and a register saved then
// comes before the renames.
TEST_F(RunTest, ACancelledSaveDialogLeavesTheNextStartToAskAgain) {
    TempDir out;
    planThree(dir);
    auto& f = form();
    f.settings = withLine(f.settings, 7, "True");
    dialogs.confirmAnswers = {true};
    dialogs.fileAnswers = {std::nullopt};
    pressStart();
    EXPECT_THAT(takeTexts(), ElementsAre(SaveQuestion));
    EXPECT_FALSE(f.LastRun.has_value());
    ASSERT_TRUE(f.Button3.Enabled());

    dialogs.confirmAnswers = {true};
    dialogs.fileAnswers = {out.file("reg.kd2")};
    pressStart();
    EXPECT_THAT(takeTexts(), ElementsAre(SaveQuestion));
    EXPECT_THAT(dir.names(), ElementsAre("Obrazok1.JPG", "Obrazok2.JPG", "Obrazok3.JPG"));
    EXPECT_THAT(readFile(out.file("reg.kd2")), ::testing::StartsWith(dir.path() + "\r\na.JPG\r\n"));
    EXPECT_EQ(f.StatusBar1.panel(2)(), main_window_texts::RegisterSaved);
}

TEST_F(RunTest, ARegisterThatCannotBeWrittenStopsTheRunBeforeAnyRename) {
    TempDir out;
    planThree(dir);
    auto& f = form();
    f.settings = withLine(f.settings, 7, "True");
    auto before = view();
    dialogs.confirmAnswers = {true};
    // The directory "missing" does not exist, so the register file cannot be created there.
    dialogs.fileAnswers = {out.file("missing/reg.kd2")};
    pressStart();

    auto texts = takeTexts();
    // Must be an ASSERT, since both elements are indexed below.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], SaveQuestion);
    EXPECT_THAT(texts[1], HasSubstr(out.file("missing")));
    EXPECT_THAT(dir.names(), ElementsAre("a.JPG", "b.JPG", "c.JPG"));
    EXPECT_EQ(view(), before);
    EXPECT_FALSE(f.RegisterSaved);
    EXPECT_FALSE(f.LastRun.has_value());
    EXPECT_THAT(out.names(), IsEmpty());

    // Nothing was saved, so the next run asks again.
    dialogs.confirmAnswers = {false};
    act([&] { f.Button3Click(); });
    EXPECT_THAT(takeTexts(), ElementsAre(SaveQuestion));
    // Answering No lets the run proceed, which also shows that the failed attempt left the plan
    // intact.
    EXPECT_THAT(dir.names(), ElementsAre("Obrazok1.JPG", "Obrazok2.JPG", "Obrazok3.JPG"));
}

// The template gone when the register is to be laid over it: no register, so no run, however often
// "Štart" is pressed; and an export that failed so does not count as saved.
TEST_F(RunTest, ATemplateThatCannotBeReadAtTheSaveStopsEveryRunThatAskedForTheRegister) {
    TempDir out;
    planThree(dir);
    auto& f = form();
    f.settings = withLine(f.settings, 7, "True");
    auto before = view();
    // Removed once the plan is ready, so that the save is the step that meets the missing
    // template.
    std::filesystem::remove(home.file("kd2.for"));
    // The second press shows that the first failure left nothing behind, such as a set flag, that
    // would let the next run through.
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE("press " + std::to_string(press));
        dialogs.confirmAnswers = {true};
        dialogs.fileAnswers = {out.file("reg.kd2")};
        pressStart();
        auto texts = takeTexts();
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0], SaveQuestion);
        EXPECT_THAT(texts[1], HasSubstr(home.file("kd2.for")));
        EXPECT_FALSE(f.RegisterSaved);
        EXPECT_FALSE(f.LastRun.has_value());
        EXPECT_THAT(dir.names(), ElementsAre("a.JPG", "b.JPG", "c.JPG"));
        EXPECT_EQ(view(), before);
    }
    dialogs.fileAnswers = {out.file("reg.kd2")};
    // A direct export asks no question, so the error is the only text expected.
    act([&] { f.Button1.click(); });
    EXPECT_THAT(takeTexts(), ElementsAre(HasSubstr(home.file("kd2.for"))));
    EXPECT_FALSE(f.RegisterSaved);
    EXPECT_THAT(out.names(), IsEmpty());
}

TEST_F(RunTest, AnUndoRunRenamesBackInTheRegistersDirectory) {
    TempDir reg;
    reg.touch("Obrazok1.JPG", "first");
    reg.touch("Obrazok2.JPG", "second");
    reg.touch("Obrazok4.JPG", "fourth");
    // "../" leads into the parent directory, which other temporary directories may share. Building
    // the name from this directory's own name keeps it from clashing: for a directory "x" the file
    // would be "x-escaped.JPG" beside it.
    const std::string escaped = std::filesystem::path(reg.path()).filename().string() + "-escaped.JPG";
    // Another working directory, with more files than the register has pairs.
    touchAll(dir, numbered("w", 1, 5, ".JPG"));
    show(dir.path());

    // The state a verified import leaves (the third file has gone missing since).
    auto& f = form();
    f.Memo1.assign({"a.JPG", "b.JPG", "c.JPG", "../" + escaped});
    f.Memo2.assign({"Obrazok1.JPG", "Obrazok2.JPG", "Obrazok3.JPG", "Obrazok4.JPG"});
    f.Memo3.put(0, reg.path());
    f.RichEdit1.assign({reg.path(), "Obrazok1.JPG undo a.JPG", "Obrazok2.JPG undo b.JPG",
                        "Obrazok3.JPG undo c.JPG", "Obrazok4.JPG undo ../" + escaped});
    // The pair count has to come from here: the shown directory has five files, the register four
    // pairs.
    f.ImportedPairs = 4;
    f.setMode(Mode::Undo);
    f.Button3.Enabled = true;
    pressStart();

    // Pairs one and two are renamed, the third has no source, and the fourth is refused because
    // its target lies outside the directory, so Obrazok4.JPG stays.
    EXPECT_THAT(reg.names(), ElementsAre("Obrazok4.JPG", "a.JPG", "b.JPG"));
    EXPECT_EQ(readFile(reg.file("a.JPG")), "first");
    EXPECT_EQ(readFile(reg.file("b.JPG")), "second");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(reg.path()).parent_path() / escaped));
    EXPECT_EQ(dir.names(), numbered("w", 1, 5, ".JPG"));
    // Unlike the view after a rename run, this one ends with an empty line.
    EXPECT_THAT(view(),
                ElementsAre(reg.path(), "Obrazok1.JPG undo a.JPG OK", "Obrazok2.JPG undo b.JPG OK",
                            "Obrazok3.JPG undo c.JPG ERR", "Obrazok4.JPG undo ../" + escaped + " ERR", ""));
    EXPECT_EQ(f.LastRun.value().pairs.size(), 4u);
    EXPECT_EQ(f.LastRun.value().failed, 2);
    EXPECT_EQ(f.StatusBar1.panel(1)(), "UNDO");
    EXPECT_FALSE(f.Button3.Enabled());
}

} // namespace
} // namespace kd2::test
