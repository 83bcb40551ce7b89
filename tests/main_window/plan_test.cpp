// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "main_window/form_fixture.h"
#include "main_window/main_window_texts.h"

#include <sys/statvfs.h>

#include <filesystem>
#include <functional>
#include <optional>

namespace kd2::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;
using ::testing::StartsWith;

const std::string RenameMode = main_window_texts::RenameMode;
// The two error texts differ only in the number of spaces after CHYBA, and that tells which way a
// plan was started: two spaces for the list's entry, one for the buttons' entry. They are spelled
// out here so that an editor that folds spaces, or a slip in the table, cannot make them equal
// unnoticed.
const std::string ListEntryError = "CHYBA  Nové meno súboru už existuje.";
const std::string ButtonEntryError = "CHYBA Nové meno súboru už existuje.";

std::vector<std::string> pairLines(const std::string& directory, const std::vector<std::string>& from,
                                   const std::vector<std::string>& to) {
    std::vector<std::string> out{directory};
    for (std::size_t k = 0; k < from.size(); ++k)
        out.push_back(from[k] + " >>> " + to[k]);
    return out;
}

class PlanTest : public FormTest {};

// The largest index is 1 + 12 - 1 = 12, which has two digits, so the first file gets 01.
TEST_F(PlanTest, TwelvePicturesGiveAReadyPlanWithTwoDigitIndices) {
    const std::vector<std::string> files = {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg", "f.jpg",
                                            "g.jpg", "h.jpg", "i.jpg", "j.jpg", "k.jpg", "l.jpg"};
    touchAll(dir, files);
    // A plan that finds files starts a new register: these must not survive it.
    form().RegisterSaved = true;
    form().StatusBar1.panel(2) = "Register SAVE";
    // Showing the directory reads the list, and that reading makes the plan; the files and the
    // stale register state above must be set before it.
    show(dir.path());

    auto& f = form();
    EXPECT_THAT(takeTexts(), IsEmpty());
    const std::vector<std::string> expected = {
        "Obrazok01.JPG", "Obrazok02.JPG", "Obrazok03.JPG", "Obrazok04.JPG", "Obrazok05.JPG", "Obrazok06.JPG",
        "Obrazok07.JPG", "Obrazok08.JPG", "Obrazok09.JPG", "Obrazok10.JPG", "Obrazok11.JPG", "Obrazok12.JPG"};
    EXPECT_EQ(f.FileCount, 12);
    EXPECT_EQ(oldNames(), files);
    // Memo1 has one line more than there are files, an empty last one. Memo2 uses the line at that
    // same position, index FileCount, for the directory, so code that walks the names has to stop
    // at FileCount and not at the list's size.
    EXPECT_EQ(f.Memo1.size(), 13u);
    EXPECT_EQ(newNames(), expected);
    EXPECT_EQ(f.Memo2.get(12), dir.path());
    EXPECT_EQ(view(), pairLines(dir.path(), files, expected));
    EXPECT_EQ(view()[1], "a.jpg >>> Obrazok01.JPG");
    EXPECT_EQ(view()[12], "l.jpg >>> Obrazok12.JPG");
    // DupLine starts at 9, the first line below the report's header, and grows by one for each
    // duplicate; 9 therefore means none.
    EXPECT_EQ(f.DupLine, 9);

    EXPECT_EQ(f.StatusBar1.panel(0)(), dir.path());
    EXPECT_EQ(f.StatusBar1.panel(1)(), "RENAME");
    EXPECT_EQ(f.StatusBar1.panel(2)(), main_window_texts::RegisterEdited);
    EXPECT_FALSE(f.RegisterSaved);

    EXPECT_EQ(f.Label9.Caption(), "Pracovný adresár: " + dir.path());
    // The total is measured here independently, as blocks times fragment size in units of 1048576
    // bytes, rounded down. Only the total is compared by value, since the free space may change
    // between the two readings.
    struct statvfs disk {};
    ASSERT_EQ(::statvfs(dir.path().c_str(), &disk), 0);
    long long totalMb =
        static_cast<long long>(disk.f_blocks) * static_cast<long long>(disk.f_frsize) / 1048576;
    EXPECT_THAT(f.Label10.Caption(), StartsWith("Veľkosť disku: " + std::to_string(totalMb) + " MB volné: "));
    EXPECT_THAT(f.Label10.Caption(), MatchesRegex("Veľkosť disku: [0-9]+ MB volné: [0-9]+ MB"));
    EXPECT_EQ(f.Label11.Caption(), RenameMode);
    EXPECT_EQ(f.Label1.Caption(), main_window_texts::fileCount(12));

    EXPECT_TRUE(f.Button3.Enabled());
    EXPECT_TRUE(f.Button1.Enabled());
    EXPECT_TRUE(f.Button7.Enabled());
    EXPECT_EQ(f.Gauge1.Max(), 12);
    EXPECT_EQ(f.Gauge1.Position(), 0);
    EXPECT_EQ(f.Cursor(), CursorShape::Arrow);
    // The plan never touches a file.
    EXPECT_EQ(dir.names(), files);
}

// The width comes from the last index, start + files - 1, and not from the start. Five files from
// 95 end at 99 and keep two digits; five from 96 end at 100, so the first becomes 096.
TEST_F(PlanTest, TheIndexIsPaddedToTheDigitsOfTheLargestIndex) {
    struct Case {
        int files;
        long long start;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {10, 0, numbered("Obrazok", 0, 9, ".JPG")},
        {10, 1, joined(numbered("Obrazok0", 1, 9, ".JPG"), {"Obrazok10.JPG"})},
        {5, 95, numbered("Obrazok", 95, 99, ".JPG")},
        {5, 96, joined(numbered("Obrazok0", 96, 99, ".JPG"), {"Obrazok100.JPG"})},
        {10, 9990, numbered("Obrazok", 9990, 9999, ".JPG")},
    };
    // The same window serves all the cases, so the start index of the case before would stay in
    // force if it were not set again ahead of each reading.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.files) + " files from " + std::to_string(c.start));
        TempDir d;
        // Numbering the files from 10 gives each name two digits, so the sorted listing has the
        // same order as the numbers.
        touchAll(d, numbered("f", 10, 9 + c.files, ".JPG"));
        act([&] { form().SpinEdit1.setValue(c.start); });
        show(d.path());

        EXPECT_THAT(takeTexts(), IsEmpty());
        EXPECT_EQ(newNames(), c.names);
        EXPECT_EQ(form().SpinEdit1.value(), c.start);
        EXPECT_EQ(form().StatusBar1.panel(1)(), "RENAME");
        EXPECT_TRUE(form().Button3.Enabled());
    }
}

// S is the number of files plus the start index. With five files it is 5 - 3 = 2, and the names
// run from Obrazok-3.JPG to Obrazok1.JPG with the sign kept.
TEST_F(PlanTest, ATypedNegativeStartKeepsItsSignUpToTenAndNamesNothingBelowZeroAbove) {
    // Typed and not yet left: the field still reads -3.
    act([&] { form().SpinEdit1.Text = "-3"; });
    touchAll(dir, numbered("f", 10, 14, ".JPG"));
    show(dir.path());
    EXPECT_EQ(newNames(), numbered("Obrazok", -3, 1, ".JPG"));
    EXPECT_TRUE(form().Button3.Enabled());

    // Twenty files: S = 17, so the three negative indices give no name; those files keep their own
    // names and are duplicates of themselves.
    TempDir twenty;
    auto files = numbered("f", 10, 29, ".JPG");
    touchAll(twenty, files);
    show(twenty.path());
    // Three kept names, ten from 00 to 09 and seven from 10 to 16 make up the twenty files.
    EXPECT_EQ(newNames(),
              joined({"f10.JPG", "f11.JPG", "f12.JPG"},
                     joined(numbered("Obrazok0", 0, 9, ".JPG"), numbered("Obrazok", 10, 16, ".JPG"))));
    // A file that keeps its name finds that name taken by itself, so the plan ends as a duplicate
    // report and not with a message.
    EXPECT_EQ(view(), expectedReport(twenty.path(), {"f10.JPG", "f11.JPG", "f12.JPG"}));
    EXPECT_FALSE(form().Button3.Enabled());
    EXPECT_THAT(takeTexts(), IsEmpty());
}

// Ten files from 9991 would end at 10000, one past the largest index allowed. The start is lowered
// to 10000 - 10 = 9990, so that the last file gets 9999.
TEST_F(PlanTest, AStartIndexPastTenThousandIsLoweredAndTheNextPlanKeepsIt) {
    touchAll(dir, numbered("f", 10, 19, ".JPG"));
    show(dir.path());
    act([&] { form().SpinEdit1.setValue(9991); });
    refresh();

    auto& f = form();
    const std::string lowered = "Index presiahol max. hodnotu. Upravený na 9990";
    EXPECT_THAT(takeTexts(), ElementsAre(lowered));
    // The message takes the place of the file count on this label until the next plan.
    EXPECT_EQ(f.Label1.Caption(), lowered);
    EXPECT_EQ(f.StatusBar1.panel(1)(), "ERROR");
    EXPECT_EQ(f.SpinEdit1.Text(), "9990");
    // The names already follow the lowered index, although this plan may not be run.
    EXPECT_EQ(newNames(), numbered("Obrazok", 9990, 9999, ".JPG"));
    EXPECT_EQ(f.DupLine, 9);
    // Nothing to run until "Obnoviť", which the lowered field enabled again, plans with the lowered index.
    EXPECT_FALSE(f.Button3.Enabled());
    EXPECT_TRUE(f.Button6.Enabled());
    EXPECT_TRUE(f.Button5.Enabled());

    // The index fits now, so the second plan has nothing to correct: no message, the count back on
    // the label, and a plan that can be run.
    refresh();
    EXPECT_THAT(takeTexts(), IsEmpty());
    EXPECT_EQ(f.Label1.Caption(), main_window_texts::fileCount(10));
    EXPECT_EQ(f.StatusBar1.panel(1)(), "RENAME");
    EXPECT_EQ(newNames(), numbered("Obrazok", 9990, 9999, ".JPG"));
    EXPECT_TRUE(f.Button3.Enabled());
    EXPECT_FALSE(f.Button6.Enabled());
}

// The inner plan of a new mask lowers the index, says so once and leaves the panel at ERROR; the outer
// plan finds the index already lowered and writes the file count over the message's line.
TEST_F(PlanTest, AnInnerPlanLowersTheStartIndexOnceForBoth) {
    touchAll(dir, numbered("f", 10, 19, ".png"));
    show(dir.path());
    // Both fields change before the button is pressed, so one press meets a new mask and an index
    // that is too high: 9995 + 10 - 1 = 10004.
    act([&] {
        form().SpinEdit1.setValue(9995);
        form().Edit2.Text = "png";
    });
    refresh();

    auto& f = form();
    EXPECT_THAT(takeTexts(), ElementsAre("Index presiahol max. hodnotu. Upravený na 9990"));
    EXPECT_EQ(f.SpinEdit1.Text(), "9990");
    EXPECT_EQ(f.Label1.Caption(), main_window_texts::fileCount(10));
    // ERROR comes from the lowered index alone. DupLine stays at 9 below, so no duplicate is
    // involved, and the outer plan must not turn the panel back to RENAME.
    EXPECT_EQ(f.StatusBar1.panel(1)(), "ERROR");
    EXPECT_EQ(newNames(), numbered("Obrazok", 9990, 9999, ".png"));
    EXPECT_EQ(f.DupLine, 9);
    EXPECT_FALSE(f.Button3.Enabled());
}

// No start index fits 10001 files: 10000 - 10001 is -1, and the field gets 0 instead of a negative
// number. Each file then keeps its own name, which the directory already holds.
TEST_F(PlanTest, MoreThanTenThousandFilesAreEachTheirOwnDuplicate) {
    TempDir big;
    std::vector<std::string> files;
    for (int i = 0; i <= 10000; ++i) {
        std::string n = std::to_string(i);
        // Zeros fill the number up to five digits, as in f00007.JPG, so the listing comes in the
        // order in which the names are collected here.
        files.push_back("f" + std::string(5 - n.size(), '0') + n + ".JPG");
        createEmptyFile(big.file(files.back()));
    }
    show(big.path());

    auto& f = form();
    EXPECT_THAT(takeTexts(), ElementsAre("Index presiahol max. hodnotu. Upravený na 0"));
    EXPECT_EQ(f.SpinEdit1.value(), 0);
    EXPECT_EQ(f.FileCount, 10001);
    EXPECT_TRUE(newNames() == files) << "every new-name line keeps its old name";
    EXPECT_EQ(f.DupLine, 9 + 10001);
    EXPECT_TRUE(view() == expectedReport(big.path(), files));
    EXPECT_FALSE(f.Button3.Enabled());
    EXPECT_EQ(f.StatusBar1.panel(1)(), "ERROR");
    EXPECT_EQ(f.Label11.Caption(), ListEntryError);
}

// A name counts as taken when the directory has an entry spelled exactly so, whether or not the
// file list shows that entry.
TEST_F(PlanTest, AnEntryOfExactlyANewNameOfAnyKindIsADuplicate) {
    struct Case {
        const char* what;
        std::vector<std::string> files;
        std::vector<std::string> directories;
        std::string base;
        std::vector<std::string> duplicates;
    };
    // In the first case the hidden file is not listed, so a.JPG is the only file planned and its
    // new name .Obrazok1.JPG meets the hidden one. In the last case Obrazok1.JPG and Obrazok2.JPG
    // differ from the existing entries in letter case alone and are free; this needs a temporary
    // directory on a file system that tells letter case apart.
    const Case cases[] = {
        {"a hidden file", {"a.JPG", ".Obrazok1.JPG"}, {}, ".Obrazok", {".Obrazok1.JPG"}},
        {"a subdirectory", {"a.JPG", "b.JPG", "c.JPG"}, {"Obrazok2.JPG"}, "Obrazok", {"Obrazok2.JPG"}},
        {"the plan's own files",
         {"Obrazok1.JPG", "Obrazok2.JPG", "Obrazok3.JPG"},
         {},
         "Obrazok",
         {"Obrazok1.JPG", "Obrazok2.JPG", "Obrazok3.JPG"}},
        {"names differing in letter case only", {"a.JPG", "Obrazok1.jpg"}, {"OBRAZOK2.JPG"}, "Obrazok", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir d;
        touchAll(d, c.files);
        for (const auto& sub : c.directories)
            d.mkdir(sub);
        act([&] { form().Edit1.Text = c.base; });
        show(d.path());

        auto& f = form();
        EXPECT_THAT(takeTexts(), IsEmpty());
        EXPECT_EQ(f.DupLine, 9 + static_cast<int>(c.duplicates.size()));
        EXPECT_TRUE(f.Button1.Enabled());
        if (c.duplicates.empty()) {
            // The expected lines are built from the window's own lists, so this checks that the
            // register agrees with them and does not fix the names themselves.
            EXPECT_EQ(view(), pairLines(d.path(), oldNames(), newNames()));
            EXPECT_EQ(f.StatusBar1.panel(1)(), "RENAME");
            EXPECT_EQ(f.Label11.Caption(), RenameMode);
            EXPECT_TRUE(f.Button3.Enabled());
        } else {
            EXPECT_EQ(view(), expectedReport(d.path(), c.duplicates));
            EXPECT_EQ(f.StatusBar1.panel(1)(), "ERROR");
            EXPECT_EQ(f.Label11.Caption(), ListEntryError);
            EXPECT_FALSE(f.Button3.Enabled());
        }
    }
}

TEST_F(PlanTest, TheReportLaysTheDuplicatesOverTheTemplateAndCountsThosePastItsEnd) {
    useTemplate(12);
    touchAll(dir, {"a.JPG", "b.JPG", "c.JPG", "d.JPG", "e.JPG", "f.JPG"});
    // The folders are made out of order, while the report must list them in the order of the new
    // names.
    for (const char* sub : {"Obrazok6.JPG", "Obrazok2.JPG", "Obrazok4.JPG", "Obrazok3.JPG", "Obrazok5.JPG"})
        dir.mkdir(sub);
    show(dir.path());

    auto& f = form();
    auto expected = expectedReport(dir.path(), numbered("Obrazok", 2, 6, ".JPG"));
    EXPECT_EQ(view(), expected);
    EXPECT_EQ(view().size(), 13u); // twelve template lines and the empty line after the last break
    EXPECT_EQ(view()[12], "Obrazok5.JPG");
    EXPECT_EQ(f.DupLine, 14);
    EXPECT_FALSE(f.Button3.Enabled());
    // The pairs stay in the lists for the export.
    EXPECT_EQ(newNames(), numbered("Obrazok", 1, 6, ".JPG"));

    // One duplicate: the rest of the report are the template's blanks.
    TempDir one;
    touchAll(one, {"a.JPG", "b.JPG"});
    one.mkdir("Obrazok1.JPG");
    show(one.path());
    EXPECT_EQ(view(), expectedReport(one.path(), {"Obrazok1.JPG"}));
    EXPECT_EQ(view()[10], " ");
    EXPECT_EQ(f.DupLine, 10);
}

TEST_F(PlanTest, TheListEntryAndTheButtonEntryWriteDifferentErrorTexts) {
    touchAll(dir, {"a.JPG", "b.JPG"});
    dir.mkdir("Obrazok1.JPG");
    struct Step {
        const char* what;
        std::function<void()> action;
        std::string error;
    };
    auto& f = form();
    // The expected texts alternate, so a step that failed to plan would leave the other text on
    // the label and be caught.
    const Step steps[] = {
        {"directory change", [&] { f.DirectoryListBox1.setDirectory(dir.path()); }, ListEntryError},
        {"Obnoviť", [&] { f.Button6Click(); }, ButtonEntryError},
        {"click on the file count", [&] { f.Label1Click(); }, ListEntryError},
        {"Reset", [&] { f.Button5Click(); }, ButtonEntryError},
        {"another file selected", [&] { f.FileListBox1.select(1); }, ListEntryError},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        act(s.action);
        EXPECT_EQ(f.Label11.Caption(), s.error);
        EXPECT_EQ(f.DupLine, 10);
        EXPECT_EQ(view(), expectedReport(dir.path(), {"Obrazok1.JPG"}));
    }
    EXPECT_THAT(takeTexts(), IsEmpty());
}

// Unlike a plan that finds files, an empty one must not start a new register: the saved state from
// before has to survive the change of directory.
TEST_F(PlanTest, NoMatchingFileLeavesOnlyTheDirectoryAndKeepsTheRegisterState) {
    touchAll(dir, {"a.JPG"});
    show(dir.path());
    ASSERT_TRUE(form().Button3.Enabled());
    dialogs.fileAnswers = {std::nullopt}; // an export cancelled in its dialog still counts as saved
    act([&] { form().Button1Click(); });
    ASSERT_EQ(form().StatusBar1.panel(2)(), "Register SAVE");

    TempDir none;
    // Each entry fails for a reason of its own: the first has another extension, the second is a
    // directory although its name matches the mask, and the third is hidden.
    none.touch("notes.txt");
    none.mkdir("pictures.JPG");
    none.touch(".hidden.JPG");
    show(none.path());

    auto& f = form();
    EXPECT_THAT(takeTexts(), IsEmpty());
    EXPECT_EQ(f.FileCount, 0);
    EXPECT_THAT(view(), ElementsAre(none.path()));
    EXPECT_THAT(f.Memo1.lines(), ElementsAre(""));
    EXPECT_EQ(f.Memo2.get(0), none.path());
    EXPECT_EQ(f.Label1.Caption(), main_window_texts::fileCount(0));
    EXPECT_EQ(f.Label9.Caption(), "Pracovný adresár: " + none.path());
    EXPECT_FALSE(f.Button1.Enabled());
    EXPECT_FALSE(f.Button7.Enabled());
    EXPECT_FALSE(f.Button3.Enabled());
    EXPECT_TRUE(f.RegisterSaved);
    EXPECT_EQ(f.StatusBar1.panel(2)(), "Register SAVE");
    // Finding nothing is not an error, so the mode stays RENAME; only the buttons that need files
    // are disabled.
    EXPECT_EQ(f.StatusBar1.panel(1)(), "RENAME");
    EXPECT_EQ(f.DupLine, 9);
}

TEST_F(PlanTest, TheExtensionFieldSetsTheMask) {
    touchAll(dir, {"A.JPG", "b.Jpg", "c.png", "d.abc", "e.ab", "Makefile", "README"});
    show(dir.path());
    // What is typed, what the field holds afterwards, the files that the mask then lists, and
    // their new names.
    struct Case {
        std::string typed;
        std::string field;
        std::vector<std::string> listed;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        // Wildcards alone are cleared: files without an extension, named without one (no dot).
        {"*", "", {"Makefile", "README"}, {"Obrazok1", "Obrazok2"}},
        {"?", "", {"Makefile", "README"}, {"Obrazok1", "Obrazok2"}},
        {"??", "", {"Makefile", "README"}, {"Obrazok1", "Obrazok2"}},
        {"???",
         "???",
         {"A.JPG", "b.Jpg", "c.png", "d.abc"},
         {"Obrazok1.???", "Obrazok2.???", "Obrazok3.???", "Obrazok4.???"}},
        // Letter case is ignored in the match and kept in the new names.
        {"jpg", "jpg", {"A.JPG", "b.Jpg"}, {"Obrazok1.jpg", "Obrazok2.jpg"}},
        {"ab", "ab", {"e.ab"}, {"Obrazok1.ab"}},
    };
    auto& f = form();
    // The cases share one window and directory, so each one starts from the field and the mask
    // that the case before left behind.
    for (const auto& c : cases) {
        SCOPED_TRACE("typed \"" + c.typed + "\"");
        act([&] { f.Edit2.Text = c.typed; });
        // The field is corrected while the typing is handled, before any plan is asked for.
        EXPECT_EQ(f.Edit2.Text(), c.field);
        EXPECT_TRUE(f.Button6.Enabled());
        EXPECT_TRUE(f.Button5.Enabled());
        refresh();
        // An empty field gives the mask "*.", which lists the files without an extension. Three
        // question marks stay in the field, ask for exactly three characters, and so leave out
        // e.ab.
        EXPECT_EQ(f.FileListBox1.Mask(), "*." + c.field);
        EXPECT_EQ(oldNames(), c.listed);
        EXPECT_EQ(newNames(), c.names);
        EXPECT_TRUE(f.Button3.Enabled());
    }
    EXPECT_THAT(takeTexts(), IsEmpty());
}

// The inner plan that the new mask's reading runs leaves the passes to the outer plan, which repeats
// them on the same listing: when the list's later listeners hear the reading, no pass has run yet.
TEST_F(PlanTest, AChangedMaskRunsAnInnerPlanAndTheOuterPlanHasTheLastWord) {
    // Only c.JPG matches at first. The folder matters once the mask is png: it takes the new name
    // of a.png and gives the outer plan an error to find.
    touchAll(dir, {"a.png", "b.png", "c.JPG"});
    dir.mkdir("Obrazok1.png");
    show(dir.path());
    auto& f = form();
    ASSERT_EQ(f.FileCount, 1);

    auto readsBefore = f.FileListBox1.readCount();
    std::vector<std::string> seenByInnerPlan;
    // Runs right after the plan that the reading started, before the outer plan goes on.
    auto heard = f.FileListBox1.onChange([&] { seenByInnerPlan.push_back(f.Label11.Caption()); });
    act([&] { f.Edit2.Text = "png"; });
    refresh();

    // The two plans share one reading; a second one would mean that the outer plan had read the
    // list again.
    EXPECT_EQ(f.FileListBox1.readCount(), readsBefore + 1);
    // The listener ran once and saw no error on the label, although the folder was there already:
    // the duplicates had not been looked for yet.
    EXPECT_THAT(seenByInnerPlan, ElementsAre(RenameMode));
    EXPECT_EQ(f.Label11.Caption(), ButtonEntryError);
    EXPECT_EQ(oldNames(), std::vector<std::string>({"a.png", "b.png"}));
    EXPECT_EQ(newNames(), std::vector<std::string>({"Obrazok1.png", "Obrazok2.png"}));
    EXPECT_EQ(f.DupLine, 10);
    EXPECT_EQ(view(), expectedReport(dir.path(), {"Obrazok1.png"}));
    EXPECT_EQ(f.StatusBar1.panel(1)(), "ERROR");
    EXPECT_FALSE(f.Button6.Enabled());
    EXPECT_FALSE(f.Button3.Enabled());
}

TEST_F(PlanTest, ResetRestoresTheInputsAndPlansWithThem) {
    touchAll(dir, {"a.JPG", "b.JPG", "c.JPG"});
    show(dir.path());
    auto& f = form();
    act([&] {
        f.Edit1.Text = "Foto";
        f.SpinEdit1.setValue(7);
    });
    // After this plan the names follow the fields, so "Obnoviť" is disabled, while "Reset" stays
    // enabled because the fields are not at their defaults.
    refresh();
    ASSERT_EQ(newNames(), numbered("Foto", 7, 9, ".JPG"));
    ASSERT_TRUE(f.Button5.Enabled());
    ASSERT_FALSE(f.Button6.Enabled());

    // One press both restores the fields and plans with them; no refresh is needed in between.
    act([&] { f.Button5Click(); });
    EXPECT_EQ(f.Edit1.Text(), "Obrazok");
    EXPECT_EQ(f.SpinEdit1.Text(), "1");
    EXPECT_EQ(newNames(), numbered("Obrazok", 1, 3, ".JPG"));
    EXPECT_FALSE(f.Button5.Enabled());
    EXPECT_FALSE(f.Button6.Enabled());
    EXPECT_TRUE(f.Button3.Enabled());
}

TEST_F(PlanTest, ChoosingAnEmptyStandardExtensionListsFilesWithoutOne) {
    touchAll(dir, {"README", "notes", "a.JPG"});
    show(dir.path());
    auto& f = form();
    // The test depends on the position of the empty entry in the list of extensions, so it stops
    // here if the list has changed.
    ASSERT_EQ(f.ComboBox1.Items.at(26), "");
    act([&] { f.ComboBox1.choose(26); });
    act([&] { f.Button4Click(); });

    EXPECT_EQ(f.Edit2.Text(), "");
    EXPECT_EQ(f.FileListBox1.Mask(), "*.");
    // The listing sorts without regard to letter case: by bytes, README would come before notes
    // and the two new names would change places.
    EXPECT_EQ(oldNames(), std::vector<std::string>({"notes", "README"}));
    EXPECT_EQ(newNames(), std::vector<std::string>({"Obrazok1", "Obrazok2"}));
    EXPECT_FALSE(f.Button6.Enabled());
}

// Ten files from 1 still need two digits, so the names run from 01.JPG to 10.JPG.
TEST_F(PlanTest, AnEmptyBaseNameGivesTheIndexAlone) {
    touchAll(dir, numbered("f", 10, 19, ".JPG"));
    show(dir.path());
    act([&] { form().Edit1.Text = ""; });
    refresh();
    EXPECT_EQ(newNames(), joined(numbered("0", 1, 9, ".JPG"), {"10.JPG"}));
    EXPECT_TRUE(form().Button3.Enabled());
}

TEST_F(PlanTest, SelectingAnotherFilePlansAgainWithTheCurrentInputs) {
    touchAll(dir, {"a.JPG", "b.JPG", "c.JPG"});
    show(dir.path());
    auto& f = form();
    // Typing alone makes no plan. The old names must still stand here, otherwise the check after
    // the selection would prove nothing.
    act([&] { f.Edit1.Text = "Nove"; });
    ASSERT_EQ(newNames(), numbered("Obrazok", 1, 3, ".JPG"));

    act([&] { f.FileListBox1.select(2); });
    EXPECT_EQ(f.FileListBox1.itemIndex(), 2);
    EXPECT_EQ(newNames(), numbered("Nove", 1, 3, ".JPG"));
    EXPECT_EQ(view(), pairLines(dir.path(), {"a.JPG", "b.JPG", "c.JPG"}, numbered("Nove", 1, 3, ".JPG")));
    // Only the button entry disables "Obnoviť".
    EXPECT_TRUE(f.Button6.Enabled());
}

// The buttons read the list again before they plan: a file made since the last reading is planned
// too, and its name found.
TEST_F(PlanTest, EachButtonReadsTheListAgainBeforeItPlans) {
    auto& f = form();
    const std::pair<const char*, std::function<void()>> buttons[] = {
        {"Obnoviť", [&] { f.Button6Click(); }},
        {"Reset", [&] { f.Button5Click(); }},
        {"Vybrať",
         [&] {
             // This is the extension already in the field, so the mask does not change and the
             // single reading is the button's own.
             f.ComboBox1.choose(8); // JPG
             f.Button4Click();
         }},
    };
    for (const auto& [what, press] : buttons) {
        SCOPED_TRACE(what);
        TempDir d;
        touchAll(d, {"a.JPG", "b.JPG"});
        show(d.path());
        ASSERT_TRUE(f.Button3.Enabled());
        auto readsBefore = f.FileListBox1.readCount();

        // The new file has the name planned for b.JPG. Read again, the list has three files, and
        // this one meets its own name as a duplicate.
        d.touch("Obrazok2.JPG", "made after the reading");
        act(press);
        EXPECT_EQ(f.FileListBox1.readCount(), readsBefore + 1);
        EXPECT_THAT(f.FileListBox1.items(), ElementsAre("a.JPG", "b.JPG", "Obrazok2.JPG"));
        EXPECT_EQ(oldNames(), std::vector<std::string>({"a.JPG", "b.JPG", "Obrazok2.JPG"}));
        EXPECT_EQ(f.Label1.Caption(), main_window_texts::fileCount(3));
        EXPECT_EQ(view(), expectedReport(d.path(), {"Obrazok2.JPG"}));
        // The button entry's text: the reading ran no plan of its own.
        EXPECT_EQ(f.Label11.Caption(), ButtonEntryError);
        EXPECT_FALSE(f.Button3.Enabled());
        // The text written above is still there, so planning neither replaced nor emptied the
        // file.
        EXPECT_EQ(readFile(d.file("Obrazok2.JPG")), "made after the reading");
    }
    EXPECT_THAT(takeTexts(), IsEmpty());
}

// Another file selected plans without reading: it looks names up in the directory as it is now.
TEST_F(PlanTest, ASelectionPlansTheListAsReadAndLooksAtTheDirectoryAsItIsNow) {
    touchAll(dir, {"a.JPG", "b.JPG"});
    show(dir.path());
    auto& f = form();
    auto readsBefore = f.FileListBox1.readCount();

    dir.touch("Obrazok2.JPG", "made after the reading");
    act([&] { f.FileListBox1.select(1); });
    // No reading took place, so the new file is not among the planned ones and FileCount stays at
    // 2. Its name is found all the same, because the search for duplicates looks at the directory
    // itself.
    EXPECT_EQ(f.FileListBox1.readCount(), readsBefore);
    EXPECT_EQ(f.FileCount, 2);
    EXPECT_EQ(view(), expectedReport(dir.path(), {"Obrazok2.JPG"}));
    EXPECT_EQ(f.Label11.Caption(), ListEntryError);
    EXPECT_FALSE(f.Button3.Enabled());
}

// A plan on screen that no longer follows the fields leaves nothing to run until it is made again.
TEST_F(PlanTest, AnyChangeOfTheFieldsAfterAPlanDisablesStartUntilThePlanIsMadeAgain) {
    touchAll(dir, {"a.JPG", "b.JPG"});
    auto& f = form();
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"base name", [&] { f.Edit1.Text = "Leto"; }},
        {"start index", [&] { f.SpinEdit1.setValue(5); }},
        {"start index typed", [&] { f.SpinEdit1.Text = "7"; }},
        {"extension", [&] { f.Edit2.Text = "jpg"; }},
        {"extension cleared by a wildcard", [&] { f.Edit2.Text = "*"; }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        // Each change must start from a plan that can be run, so the fields go back to their
        // defaults first; the last change leaves the extension empty.
        act([&] {
            f.Edit1.Text = "Obrazok";
            f.SpinEdit1.setValue(1);
            f.Edit2.Text = "JPG";
        });
        show(dir.path());
        refresh();
        ASSERT_TRUE(f.Button3.Enabled());
        act(change);
        EXPECT_FALSE(f.Button3.Enabled());
        // The press goes to a disabled button and must do nothing; the unchanged names below show
        // that no run began.
        pressStart();
        EXPECT_THAT(dir.names(), ElementsAre("a.JPG", "b.JPG"));
        refresh();
        EXPECT_EQ(f.Button3.Enabled(), f.Edit2.Text() != "") << "no file without an extension here";
    }
    EXPECT_THAT(takeTexts(), IsEmpty());
}

// No directory holds a name with "/" in it: the plan says so, naming the character, and leaves
// nothing to run, where the run could only mark every pair " ERR".
TEST_F(PlanTest, ANewNameNoDirectoryCanHoldIsRefusedNamingWhy) {
    touchAll(dir, {"a.JPG", "b.JPG"});
    dir.mkdir("sub");
    show(dir.path());
    auto& f = form();
    struct Case {
        const char* what;
        std::string base;
        std::string said;
    };
    // The first base would give sub/1.JPG, a path into a folder that exists, so a rename could
    // really move the file there. The long base gives 260 + 5 = 265 bytes with the index and the
    // extension.
    const Case cases[] = {
        {"a slash ending the base name", "sub/", "obsahuje lomku (/)"},
        {"a slash inside it", "a/b", "obsahuje lomku (/)"},
        {"a base name too long", std::string(260, 'a'), "je dlhšie ako 255 bajtov"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        act([&] { f.Edit1.Text = c.base; });
        refresh();
        auto texts = takeTexts();
        // Both files get a name that is refused, yet there is one message, and it names the first
        // of them.
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_THAT(texts[0], ::testing::HasSubstr("Nové meno súboru " + newNames()[0] + " " + c.said));
        EXPECT_EQ(f.StatusBar1.panel(1)(), "ERROR");
        EXPECT_TRUE(f.NewNameRefused);
        EXPECT_FALSE(f.Button3.Enabled());
        // The pairs stay on show, so the user sees what the name would be.
        EXPECT_EQ(view()[1], "a.JPG >>> " + newNames()[0]);
    }
    pressStart();
    EXPECT_THAT(dir.names(), ElementsAre("a.JPG", "b.JPG", "sub"));
    // The folder must stay empty: a file in it would mean that the slash had been taken as a path.
    EXPECT_TRUE(std::filesystem::is_empty(dir.file("sub")));
}

// A plan that ends early, whatever the cause, leaves nothing to run: the pairs on screen may be the
// previous plan's, so "Štart" must not carry them out.
class PlanEndsEarly : public FormTest {
  protected:
    // The cause strikes after a good plan, so runnable pairs are on screen when the next plan
    // breaks off. One message must appear, and "Štart" must be disabled and start no run. A failed
    // ASSERT leaves only this helper, and the calling test goes on.
    void planThenEndEarly(const std::function<void()>& cause) {
        touchAll(dir, {"a.JPG", "b.JPG", "c.JPG"});
        show(dir.path());
        auto& f = form();
        ASSERT_TRUE(f.Button3.Enabled());
        cause();
        // The directory itself may have been moved away by the cause, so a missing one counts as
        // having no names.
        auto names = [&] {
            return std::filesystem::exists(dir.path()) ? dir.names() : std::vector<std::string>();
        };
        auto before = names();
        refresh();
        EXPECT_EQ(takeTexts().size(), 1u);
        EXPECT_FALSE(f.Button3.Enabled());
        pressStart();
        EXPECT_FALSE(f.LastRun.has_value());
        EXPECT_EQ(names(), before);
    }
};

TEST_F(PlanEndsEarly, WhenTheTemplateCannotBeReadForTheDuplicateReport) {
    // Both steps are needed: the new file makes a duplicate, and the report on it is what needs
    // the template that is then removed.
    planThenEndEarly([&] {
        dir.touch("Obrazok2.JPG", "there before");
        std::filesystem::remove(home.file("kd2.for"));
    });
    EXPECT_EQ(readFile(dir.file("Obrazok2.JPG")), "there before");
}

TEST_F(PlanEndsEarly, WhenTheDirectoryCannotBeReadAgain) {
    TempDir elsewhere;
    const std::string moved = elsewhere.file("moved");
    // The directory is renamed into the second temporary one, which works only while both lie on
    // the same file system.
    planThenEndEarly([&] { std::filesystem::rename(dir.path(), moved); });
    // The directory goes back to its own path before the fixture and the other temporary directory
    // are cleaned up.
    std::filesystem::rename(moved, dir.path());
}

} // namespace
} // namespace kd2::test
