// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "file_system/directory.h"
#include "main_window/main_window_texts.h"
#include "register/register_fixture.h"
#include "support/fifo_peer.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace kd2::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Drives the main window's import of a register file: a register is written to disk, handed to the
// scripted file dialog through importFrom, and the window and directories are then compared with
// what should have come of it. A register names a directory and pairs of old and new names; the
// import looks for the new names there and, on finding them, loads the pairs so that Start can
// undo the run. The tests cover that path, a missing new name, a run cut off halfway, and files
// that are no usable register. ImportTest supplies the directories they share. start() must come
// before show(), importFrom() and the form checks, because it creates the window they use.
const Pairs ThreePairs = {
    {"DSC0001.JPG", "Obrazok1.JPG"}, {"DSC0002.JPG", "Obrazok2.JPG"}, {"DSC0003.JPG", "Obrazok3.JPG"}};

// Takes the wording from the program's own texts, so a test fixes which path is reported and not
// how the sentence reads. The path must be spelt as the import joins it, directory, slash, name.
std::string missing(const std::string& path) {
    return main_window_texts::fileNotFound(path);
}

// Keeps three directories apart, so that listing the renamed files never picks up the register
// file or the directory on show.
class ImportTest : public RegisterTest {
  protected:
    // `reg` is the directory the register names, `shown` the one selected in the window, and
    // `regs` holds the register files themselves.
    TempDir reg, shown, regs;

    // Leaves `reg` as a finished run of ThreePairs would: the new names exist and the old ones do
    // not. The import looks for the new names, so this is what makes the register acceptable.
    void renamedThree() {
        for (const auto& p : ThreePairs)
            reg.touch(p.second);
    }

    // What an import that stops early must leave as it was.
    struct Window {
        // The first two are panels 1 and 2 of the status bar, the third is the caption of Label11.
        std::string mode, registerState, info;
        bool start;
        std::vector<std::string> view;
        // Compares field by field, so a field added to Window is compared as well without further
        // code.
        bool operator==(const Window&) const = default;
    };
    // Copies the values out, so a result taken before an import can be compared with one taken
    // after it. The braces fill Window by position and must follow the order of its fields. Needs
    // start() to have run.
    Window window() {
        auto& f = form();
        return {f.StatusBar1.panel(1)(), f.StatusBar1.panel(2)(), f.Label11.Caption(), f.Button3.Enabled(),
                f.RichEdit1.lines()};
    }
};

// The parameter is the line ending the register is written with; the outcome has to be the same
// for each.
class ThreePairImport : public ImportTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ThreePairImport, AllPresentSwitchesToUndo) {
    renamedThree();
    // Three pairs take 1 + 6 = 7 lines, so the minimum of 10 adds three single-blank lines after
    // them.
    writeFile(regs.file("three.kd2"), registerText(reg.path(), ThreePairs, 10, GetParam()));
    start();
    show(shown.path()); // empty: the plan leaves "Štart" disabled
    ASSERT_FALSE(form().Button3.Enabled());

    importFrom(regs.file("three.kd2"));

    auto& f = form();
    EXPECT_THAT(dialogs.texts(), IsEmpty());
    EXPECT_EQ(f.RichEdit1.get(0), reg.path());
    EXPECT_EQ(f.RichEdit1.get(1), "Obrazok1.JPG undo DSC0001.JPG");
    EXPECT_EQ(f.RichEdit1.get(2), "Obrazok2.JPG undo DSC0002.JPG");
    EXPECT_EQ(f.RichEdit1.get(3), "Obrazok3.JPG undo DSC0003.JPG");
    EXPECT_EQ(f.StatusBar1.panel(1)(), "UNDO");
    EXPECT_EQ(f.StatusBar1.panel(2)(), "Register LOAD");
    EXPECT_EQ(f.Label11.Caption(), "Režim: UNDO Premenovanie podla registra.");
    EXPECT_TRUE(f.Button3.Enabled());
    EXPECT_EQ(f.ImportedPairs, 3);
    EXPECT_EQ(f.NextIndex, 1);
    EXPECT_EQ(f.Memo3.get(0), reg.path());
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(f.Memo1.get(k), ThreePairs[k].first);
        EXPECT_EQ(f.Memo2.get(k), ThreePairs[k].second);
    }
    // The line after the last pair is a single blank, which shows that no fourth pair was taken
    // from the register's padding.
    EXPECT_EQ(f.Memo1.get(3), " ");
    // Importing renames nothing by itself; the files keep their new names until Start is pressed.
    EXPECT_THAT(reg.names(), ElementsAre("Obrazok1.JPG", "Obrazok2.JPG", "Obrazok3.JPG"));

    // The file dialog does not appear among texts(), so it is checked here, along with the fact
    // that no other dialog followed it.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, ScriptedDialogs::Shown::Open);
    EXPECT_EQ(dialogs.shown[0].options.filter, "Kodrava 2  * . kd2|*.kd2|Kodrava 1  * . reg|*.reg|All|*.*");
    EXPECT_EQ(dialogs.shown[0].options.defaultName, "");
}

INSTANTIATE_TEST_SUITE_P(LineEnds, ThreePairImport, ::testing::Values("\r\n", "\r", "\n"),
                         [](const auto& info) {
                             // Made a std::string so that == compares characters; on the const
                             // char* parameter it would compare addresses. Test names cannot hold
                             // the line ending itself, hence the words.
                             std::string e = info.param;
                             return e == "\r\n" ? std::string("CrLf") : e == "\r" ? "Cr" : "Lf";
                         });

TEST_F(ImportTest, AFileRenamedByHandStopsAtTheFirstMissAndPlansTheShownDirectory) {
    renamedThree();
    // Pair 1 still has its new name, while pairs 2 and 3 have neither name. That is not what a
    // cut-off run leaves, where the later files would still carry their old names, so no offer to
    // put anything back is expected.
    std::rename(reg.file("Obrazok2.JPG").c_str(), reg.file("Hand2.JPG").c_str());
    std::rename(reg.file("Obrazok3.JPG").c_str(), reg.file("Hand3.JPG").c_str());
    writeFile(regs.file("three.kd2"), registerText(reg.path(), ThreePairs));
    shown.touch("a.JPG");
    shown.touch("b.JPG");
    start();
    show(shown.path());

    importFrom(regs.file("three.kd2"));

    auto& f = form();
    // One message, for the second pair: the first is found, and the third, missing too, is not
    // reported.
    EXPECT_THAT(takeTexts(), ElementsAre(missing(reg.path() + "/Obrazok2.JPG")));
    // The plan of the shown directory replaced the pairs and the view.
    EXPECT_EQ(f.Memo1.get(0), "a.JPG");
    EXPECT_EQ(f.Memo1.get(1), "b.JPG");
    EXPECT_EQ(f.RichEdit1.get(0), shown.path());
    EXPECT_EQ(f.RichEdit1.get(1), "a.JPG >>> Obrazok1.JPG");
    EXPECT_EQ(f.StatusBar1.panel(1)(), "RENAME");
    EXPECT_TRUE(f.Button3.Enabled()); // as that plan leaves it
    EXPECT_EQ(f.StatusBar1.panel(2)(), "ERROR");
    EXPECT_EQ(f.Label11.Caption(), "CHYBA Niektorý súbor neexistuje.");
    EXPECT_EQ(f.NextIndex, 0);
    EXPECT_THAT(reg.names(), ElementsAre("Hand2.JPG", "Hand3.JPG", "Obrazok1.JPG"));
}

// A run cut off after its first pair: the import says so and offers to put that pair back, as the
// command line's resume does; declined, it refuses as for any missing file.
TEST_F(ImportTest, ACutOffRunsRegisterOffersToPutBackWhatItRenamed) {
    // Both answers go through the same window. Each pass gets a fresh `files` directory, since
    // answering Yes changes its files, while cut.kd2 is overwritten to name the new one.
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        TempDir d, files;
        // The state after one of three renames: pair 1 has its new name, pairs 2 and 3 their old
        // ones. The differing bytes show later that each file came back under its own name.
        files.touch("Obrazok1.JPG", "first");
        files.touch("DSC0002.JPG", "second");
        files.touch("DSC0003.JPG", "third");
        writeFile(regs.file("cut.kd2"), registerText(files.path(), ThreePairs));
        if (!app) start();
        show(shown.path());
        // Clears what the earlier pass and show() left, so that texts[0] below is the first
        // message of this import.
        takeTexts();
        dialogs.confirmAnswers = {yes};

        importFrom(regs.file("cut.kd2"));

        auto& f = form();
        auto texts = takeTexts();
        ASSERT_GE(texts.size(), 1u);
        // One pair renamed out of three.
        EXPECT_EQ(texts[0], main_window_texts::cutOffQuestion(1, 3));
        EXPECT_THAT(texts[0], HasSubstr("prerušené"));
        // `shown` is empty, so there is no plan that could enable Start, and neither answer loads
        // the register for undo.
        EXPECT_FALSE(f.Button3.Enabled());
        EXPECT_NE(f.mode(), Mode::Undo);
        if (yes) {
            EXPECT_THAT(texts, ::testing::SizeIs(1));
            EXPECT_EQ(contents(files.path()),
                      (std::map<std::string, std::string>{
                          {"DSC0001.JPG", "first"}, {"DSC0002.JPG", "second"}, {"DSC0003.JPG", "third"}}));
            EXPECT_EQ(f.RichEdit1.get(0), files.path());
            EXPECT_EQ(f.RichEdit1.get(1), "Obrazok1.JPG undo DSC0001.JPG OK");
            // Pairs 2 and 3 already have their old names, so they are listed as ALREADY and not
            // counted as put back.
            EXPECT_EQ(f.RichEdit1.get(2), "Obrazok2.JPG undo DSC0002.JPG ALREADY");
            EXPECT_EQ(f.RichEdit1.get(3), "Obrazok3.JPG undo DSC0003.JPG ALREADY");
            EXPECT_EQ(f.Label11.Caption(), main_window_texts::putBack(1, 0));
            EXPECT_EQ(f.StatusBar1.panel(2)(), "Register LOAD");
        } else {
            // The question is followed by the usual refusal, which names pair 2 because pair 1's
            // new name is present.
            EXPECT_THAT(texts, ElementsAre(texts[0], missing(files.path() + "/Obrazok2.JPG")));
            EXPECT_THAT(files.names(), ElementsAre("DSC0002.JPG", "DSC0003.JPG", "Obrazok1.JPG"));
            EXPECT_EQ(f.StatusBar1.panel(2)(), "ERROR");
            EXPECT_EQ(f.Label11.Caption(), "CHYBA Niektorý súbor neexistuje.");
        }
    }
}

// Registers whose one new name must not be found, though something of a similar name is there.
struct Miss {
    // Becomes the end of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    // Makes the entries that a careless lookup would find; returns the register's directory line.
    std::function<std::string(TempDir& base, TempDir& shown)> prepare;
    std::string newName;
};

class ImportMiss : public ImportTest, public ::testing::WithParamInterface<Miss> {};

// Prepares a look-alike, imports a one-pair register and expects the same refusal as for a file
// that is simply absent. The status stays at RENAME, from the plan made by show().
TEST_P(ImportMiss, IsReportedAndRenamesNothing) {
    TempDir base;
    std::string directory = GetParam().prepare(base, shown);
    writeFile(regs.file("miss.kd2"), registerText(directory, {{"DSC0001.JPG", GetParam().newName}}));
    start();
    show(shown.path());
    // Where a relative directory line would be looked up by mistake.
    ASSERT_EQ(::chdir(shown.path().c_str()), 0);
    // Taken after prepare() has made its entries. contents() lists the regular files directly in
    // `base`, not those in its subdirectories.
    auto before = contents(base.path());

    importFrom(regs.file("miss.kd2"));

    EXPECT_THAT(takeTexts(), ElementsAre(missing(joinPath(directory, GetParam().newName))));
    EXPECT_EQ(form().StatusBar1.panel(2)(), "ERROR");
    EXPECT_EQ(form().StatusBar1.panel(1)(), "RENAME");
    EXPECT_NE(form().StatusBar1.panel(1)(), "UNDO");
    EXPECT_EQ(contents(base.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ImportMiss,
    ::testing::Values(Miss{"LetterCase",
                           [](TempDir& base, TempDir&) {
                               // Differs from the register's name in letter case alone, so a
                               // lookup that ignores case would accept it.
                               base.touch("obrazok1.jpg");
                               return base.path();
                           },
                           "Obrazok1.JPG"},
                      Miss{"RelativeDirectory",
                           [](TempDir&, TempDir& shown) {
                               // The file exists below `shown`, which the test makes the working
                               // directory, so the relative path "sub/Obrazok1.JPG" really would
                               // open.
                               shown.mkdir("sub");
                               shown.touch("sub/Obrazok1.JPG");
                               return std::string("sub");
                           },
                           "Obrazok1.JPG"},
                      Miss{"ParentInName",
                           [](TempDir& base, TempDir&) {
                               // From `reg`, "../outside.JPG" leads to this existing file; the
                               // import must turn it down because the name is no entry of `reg`.
                               base.touch("outside.JPG");
                               return base.mkdir("reg");
                           },
                           "../outside.JPG"},
                      Miss{"SubdirectoryInName",
                           [](TempDir& base, TempDir&) {
                               base.mkdir("sub");
                               base.touch("sub/inner.JPG");
                               return base.path();
                           },
                           "sub/inner.JPG"},
                      Miss{"DotDot", [](TempDir& base, TempDir&) { return base.mkdir("reg"); }, ".."},
                      Miss{"Dot", [](TempDir& base, TempDir&) { return base.path(); }, "."}),
    [](const auto& info) { return std::string(info.param.name); });

// Here the new names are fine and the old ones are the trouble. The import accepts the register,
// since it looks for new names, and the refusal comes pair by pair when Start tries to rename
// back.
TEST_F(ImportTest, OldNamesThatLeaveTheDirectoryAreNeverRenamedTo) {
    TempDir base;
    std::string directory = base.mkdir("reg");
    base.mkdir("reg/sub");
    // Each file holds its own name, so the comparison at the end would reveal a file moved or
    // overwritten by another.
    for (const char* n : {"Obrazok1.JPG", "Obrazok2.JPG", "Obrazok3.JPG", "Obrazok4.JPG"})
        writeFile(directory + "/" + n, n);
    writeFile(regs.file("escape.kd2"), registerText(directory, {{"../escaped.JPG", "Obrazok1.JPG"},
                                                                {"sub/moved.JPG", "Obrazok2.JPG"},
                                                                {"..", "Obrazok3.JPG"},
                                                                {"", "Obrazok4.JPG"}}));
    start();
    show(shown.path());
    importFrom(regs.file("escape.kd2"));
    ASSERT_THAT(takeTexts(), IsEmpty());
    ASSERT_EQ(form().StatusBar1.panel(1)(), "UNDO");

    pressStart();

    EXPECT_THAT(takeTexts(), IsEmpty());
    for (int k = 1; k <= 4; ++k)
        EXPECT_THAT(form().RichEdit1.get(k), ::testing::EndsWith(" ERR"));
    EXPECT_EQ(form().LastRun.value().failed, 4);
    // An undo that followed "../escaped.JPG" would have left a second entry here, next to `reg`.
    EXPECT_THAT(base.names(), ElementsAre("reg"));
    EXPECT_THAT(contents(directory), (std::map<std::string, std::string>{{"Obrazok1.JPG", "Obrazok1.JPG"},
                                                                         {"Obrazok2.JPG", "Obrazok2.JPG"},
                                                                         {"Obrazok3.JPG", "Obrazok3.JPG"},
                                                                         {"Obrazok4.JPG", "Obrazok4.JPG"}}));
    EXPECT_TRUE(std::filesystem::is_empty(directory + "/sub"));
}

// Sets the register's 20 pairs against two smaller numbers, the 5 files on show and a 10-line
// template, so that a loop bound by either of them would drop pairs.
TEST_F(ImportTest, TwentyPairsAreCheckedInTheRegistersOwnDirectory) {
    Pairs pairs;
    for (int k = 1; k <= 20; ++k) {
        char oldName[16], newName[16];
        std::snprintf(oldName, sizeof oldName, "DSC%04d.JPG", k);
        std::snprintf(newName, sizeof newName, "Obrazok%02d.JPG", k);
        pairs.emplace_back(oldName, newName);
        // The file under the new name holds the old name, so after the undo each file's bytes must
        // equal its own name.
        writeFile(reg.file(newName), oldName);
    }
    writeFile(regs.file("twenty.kd2"), registerText(reg.path(), pairs));
    for (const char* n : {"a.JPG", "b.JPG", "c.JPG", "d.JPG", "e.JPG"})
        shown.touch(n);
    start(10); // the lists the import fills start from a template shorter than the register
    show(shown.path());
    ASSERT_EQ(form().FileCount, 5);
    auto shownBefore = contents(shown.path());

    importFrom(regs.file("twenty.kd2"));

    auto& f = form();
    EXPECT_THAT(takeTexts(), IsEmpty());
    EXPECT_EQ(f.StatusBar1.panel(1)(), "UNDO");
    EXPECT_EQ(f.ImportedPairs, 20);
    EXPECT_EQ(f.RichEdit1.get(0), reg.path());
    for (int k = 0; k < 20; ++k) {
        EXPECT_EQ(f.Memo1.get(k), pairs[k].first);
        EXPECT_EQ(f.RichEdit1.get(k + 1), pairs[k].second + " undo " + pairs[k].first);
    }

    pressStart();
    EXPECT_EQ(f.LastRun.value().pairs.size(), 20u);
    EXPECT_EQ(f.LastRun.value().failed, 0);
    EXPECT_THAT(f.RichEdit1.get(20), ::testing::EndsWith(" OK"));
    auto back = contents(reg.path());
    ASSERT_EQ(back.size(), 20u);
    // A name that is missing from the map would come back as an empty string and fail the
    // comparison.
    for (const auto& [oldName, newName] : pairs)
        EXPECT_EQ(back[oldName], oldName);
    EXPECT_EQ(contents(shown.path()), shownBefore);
}

// Imports that stop before touching the view: what the dialog answers, and whether a message says why.
struct EarlyStop {
    const char* name;
    // Writes the register if the case needs one and returns what the file dialog answers; nullopt
    // stands for Cancel.
    std::function<std::optional<std::string>(TempDir& regs, const std::string& directory)> answer;
    bool message;
};

class ImportStopsEarly : public ImportTest, public ::testing::WithParamInterface<EarlyStop> {};

// Takes a snapshot of the window, imports, and expects it back unchanged apart from Start.
TEST_P(ImportStopsEarly, LeavesTheWindowAsItWasButNothingToStart) {
    renamedThree();
    shown.touch("a.JPG");
    start();
    show(shown.path());
    // Start has to be enabled beforehand, which is why `shown` holds a file; otherwise its being
    // switched off would prove nothing.
    ASSERT_TRUE(form().Button3.Enabled());
    auto before = window();
    before.start = false;
    auto answer = GetParam().answer(regs, reg.path());

    importFrom(answer);

    auto texts = takeTexts();
    if (GetParam().message) {
        ASSERT_EQ(texts.size(), 1u);
        // Dereferencing is allowed here because the cases with a message return a path; Cancelled,
        // which returns none, has `message` false.
        EXPECT_THAT(texts[0], HasSubstr(*answer));
    } else {
        EXPECT_THAT(texts, IsEmpty());
    }
    EXPECT_EQ(window(), before);
    // The pair lists were replaced by the template before the dialog.
    EXPECT_EQ(form().Memo1.get(0), " ");
    EXPECT_EQ(form().Memo2.get(0), " ");
    // The pair lists are blank by now, so pressing Start must not begin a run, neither of the old
    // plan nor of the register.
    pressStart();
    EXPECT_FALSE(form().LastRun.has_value());
    EXPECT_THAT(reg.names(), ElementsAre("Obrazok1.JPG", "Obrazok2.JPG", "Obrazok3.JPG"));
    EXPECT_THAT(shown.names(), ElementsAre("a.JPG"));
}

INSTANTIATE_TEST_SUITE_P(
    Registers, ImportStopsEarly,
    ::testing::Values(
        EarlyStop{"NoPairs",
                  [](TempDir& regs, const std::string& dir) {
                      // Without pairs the text is the directory line and nine single-blank lines.
                      // It is well formed, so the import ends without a message.
                      writeFile(regs.file("empty.kd2"), registerText(dir, {}));
                      return std::optional(regs.file("empty.kd2"));
                  },
                  false},
        EarlyStop{"Cancelled", [](TempDir&, const std::string&) { return std::optional<std::string>(); },
                  false},
        EarlyStop{"FileDoesNotExist",
                  [](TempDir& regs, const std::string&) { return std::optional(regs.file("none.kd2")); },
                  true},
        EarlyStop{"NoEndMark",
                  [](TempDir& regs, const std::string& dir) {
                      // Built by hand because registerText() always adds blank lines after the
                      // pairs; this text ends straight after the third new name.
                      std::string text = dir + "\r\n";
                      for (const auto& p : ThreePairs)
                          text += p.first + "\r\n" + p.second + "\r\n";
                      writeFile(regs.file("open.kd2"), text);
                      return std::optional(regs.file("open.kd2"));
                  },
                  true},
        EarlyStop{"EmptyFile",
                  [](TempDir& regs, const std::string&) {
                      writeFile(regs.file("zero.kd2"), "");
                      return std::optional(regs.file("zero.kd2"));
                  },
                  true},
        EarlyStop{"Binary",
                  [](TempDir& regs, const std::string&) {
                      std::string bytes;
                      // 37 is odd, so the sequence runs through all 256 byte values before
                      // repeating: 4096 bytes hold each of them 16 times, NUL and both line-end
                      // characters included. It is the same on each run.
                      for (int i = 0; i < 4096; ++i)
                          bytes += static_cast<char>((i * 37 + 11) % 256);
                      writeFile(regs.file("noise.kd2"), bytes);
                      return std::optional(regs.file("noise.kd2"));
                  },
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

// A FIFO offered as the register: refused at once with the reason, instead of waiting for a writer.
TEST_F(ImportTest, AFifoIsRefusedWithoutWaiting) {
    renamedThree();
    shown.touch("a.JPG");
    start();
    show(shown.path());
    const std::string fifo = regs.file("pipe.kd2");
    // Opening a FIFO for reading normally blocks until someone opens it for writing, so the file's
    // type has to be checked without such an open.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    FifoPeer peer(fifo);

    importFrom(fifo);
    EXPECT_THAT(takeTexts(), ElementsAre(HasSubstr(fifo + ": not a regular file")));
    EXPECT_FALSE(form().Button3.Enabled());
    EXPECT_NE(form().StatusBar1.panel(1)(), "UNDO");
    EXPECT_THAT(reg.names(), ElementsAre("Obrazok1.JPG", "Obrazok2.JPG", "Obrazok3.JPG"));
}

// Covers size: one directory line, 200000 names and two blanks make 200003 lines, and each new
// name has a real file to be found.
TEST_F(ImportTest, AHundredThousandPairsImport) {
    constexpr int n = 100000;
    std::string text = reg.path() + "\r\n";
    char oldName[16], newName[16];
    for (int k = 0; k < n; ++k) {
        std::snprintf(oldName, sizeof oldName, "O%06d.JPG", k);
        std::snprintf(newName, sizeof newName, "N%06d.JPG", k);
        text += std::string(oldName) + "\r\n" + newName + "\r\n";
        createEmpty(reg.file(newName));
    }
    // The blank after the pairs and the end mark, the least that registerText() would add as well.
    text += " \r\n \r\n";
    writeFile(regs.file("big.kd2"), text);
    start();
    show(shown.path());

    importFrom(regs.file("big.kd2"));

    auto& f = form();
    EXPECT_THAT(takeTexts(), IsEmpty());
    EXPECT_EQ(f.StatusBar1.panel(1)(), "UNDO");
    EXPECT_EQ(f.ImportedPairs, n);
    EXPECT_TRUE(f.Button3.Enabled());
    EXPECT_EQ(f.Memo1.get(n - 1), "O099999.JPG");
    EXPECT_EQ(f.Memo2.get(n - 1), "N099999.JPG");
    EXPECT_EQ(f.RichEdit1.get(n), "N099999.JPG undo O099999.JPG");
    EXPECT_EQ(f.RichEdit1.get(1), "N000000.JPG undo O000000.JPG");
}

} // namespace
} // namespace kd2::test
