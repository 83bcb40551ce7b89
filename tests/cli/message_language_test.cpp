// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The command line's texts of ours: English, Slovak under LANG=sk_SK.UTF-8 (a locale this machine
// need not have generated), always UTF-8; the system's own text (strerror) after a colon.
#include "cli/tool.h"
#include "main_window/main_window_added_texts.h"
#include "messages/texts.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>

namespace kd2::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// strerror as the tool says it in Slovak (the C library's catalogue, where installed).
std::string slovakSystemText(int err) {
    // The static's initialiser runs on the first call only, so the catalogue is bound once per
    // process however many cases ask for a text. The comma operator discards the call's result and
    // gives the variable its value.
    static bool bound = (useMessageCatalogue(KODRAVA_LOCALE_DIR), true);
    (void)bound;
    // This object must outlive the next line: strerror's text is copied into the returned string
    // before locals are destroyed, so the lookup and the copy both happen while it is in scope.
    SlovakMessages slovak;
    return std::strerror(err);
}

// The parser's error, then its pointer to the help.
std::string parserError(const std::string& error) {
    // Cases compare the whole of stderr, so the hint line and both line ends belong to the
    // expected text. Only errors raised by the argument parser end this way; the tool's own
    // refusals do not.
    return error + "\nRun with --help for more information.\n";
}
std::string slovakParserError(const std::string& error) {
    return error + "\nViac informácií zobrazí --help.\n";
}

// The temporary directories of a test exist only once its fixture does, while the table of
// failures is built at program start. Cases therefore take their paths as an argument, through
// functions called when the test runs.
struct Paths {
    std::string dir, home;
    // Joins with a slash and checks nothing, so a case can name a file that does not exist, such
    // as "gone" or "none.kd2". Only a.JPG is made for the cases, by toolIn.
    std::string in(const char* name) const { return dir + "/" + name; }
};

// One way for the command line to fail, with what it must say in each language. A single entry
// drives all the CommandLineFailures tests, so both texts are needed even where a case is about
// one of them.
struct Failure {
    // Also becomes the last part of the test's name, so it must be unique in the table and made of
    // characters GoogleTest accepts there: letters, digits and underscores.
    const char* name;
    // A plain function pointer, so the lambdas given for it cannot capture. They spell out their
    // return type because a braced list alone gives a lambda no type to deduce.
    std::vector<std::string> (*args)(const Paths&);
    // The exit status does not depend on the language: the English and the Slovak test compare
    // against this same number.
    int status;
    // The whole of stderr, in English and in Slovak.
    std::function<std::string(const Paths&)> english, slovak;
    // Extra NAME=value entries for the tool's process, placed before those that choose the
    // language. The default lets a case leave them out.
    std::vector<std::string> environment = {};
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Failure. Without it a failing case would be reported as a dump of the object's bytes.
void PrintTo(const Failure& f, std::ostream* out) {
    *out << f.name;
}

std::string notARegisterInEnglish(const Paths& p) {
    return "The file " + p.in("a.JPG") + " is no register: the end of its list of names is missing.\n";
}
// Takes the sentence from the window's own texts instead of repeating it, so the test fails if the
// command line and the window come to word it differently.
std::string notARegisterInSlovak(const Paths& p) {
    return main_window_texts::noRegister(p.in("a.JPG")) + "\n";
}

// Each entry yields one test per TEST_P below. The Slovak system texts are asked for inside
// lambdas, so strerror and the catalogue are used when a test runs and not during static
// initialisation.
const Failure Failures[] = {
    {"DirectoryMissing",
     [](const Paths& p) -> std::vector<std::string> {
         return {"plan", p.in("gone")};
     },
     2,
     [](const Paths& p) {
         return "Cannot read the directory: " + p.in("gone") + ": No such file or directory\n";
     },
     [](const Paths& p) {
         return "Adresár sa nedá prečítať: " + p.in("gone") + ": " + slovakSystemText(ENOENT) + "\n";
     }},
    {"NoFileMatches",
     [](const Paths& p) -> std::vector<std::string> {
         // The directory holds just a.JPG, so the mask *.png finds nothing. That is status 1,
         // whereas a directory that cannot be read, as in the case above, is status 2.
         return {"plan", p.dir, "--ext", "png"};
     },
     1,
     [](const Paths& p) {
         return "No file in " + p.dir +
                " matches *.png (letter case ignored).\nGive the extension of the files to rename with "
                "--ext.\n";
     },
     [](const Paths& p) {
         return "Žiadny súbor v " + p.dir +
                " nezodpovedá maske *.png (na veľkosti písmen nezáleží).\nPríponu súborov na premenovanie "
                "zadajte cez --ext.\n";
     }},
    {"RegisterMissing",
     [](const Paths& p) -> std::vector<std::string> {
         return {"undo", p.in("none.kd2")};
     },
     1, [](const Paths& p) { return "Cannot open: " + p.in("none.kd2") + ": No such file or directory\n"; },
     [](const Paths& p) {
         return "Súbor sa nedá otvoriť: " + p.in("none.kd2") + ": " + slovakSystemText(ENOENT) + "\n";
     }},
    {"RegisterIsADirectory",
     [](const Paths& p) -> std::vector<std::string> {
         // The path opens as a directory, so there is no errno to report: the words after the
         // colon are the tool's own and the Slovak text is written out here, not fetched with
         // slovakSystemText.
         return {"undo", p.dir};
     },
     1, [](const Paths& p) { return "Cannot read: " + p.dir + ": not a regular file\n"; },
     [](const Paths& p) { return "Súbor sa nedá prečítať: " + p.dir + ": nie je obyčajný súbor\n"; }},
    {"RegisterFolderMissing",
     [](const Paths& p) -> std::vector<std::string> {
         // The folder "no" is missing, so creating the register fails with ENOENT. The second line
         // of the message matters as much as the first: without a register the run must not start
         // renaming.
         return {"run", p.dir, "--register", p.in("no/reg.kd2")};
     },
     1,
     [](const Paths& p) {
         return "Cannot create: " + p.in("no/reg.kd2") +
                ": No such file or directory\nNo register was written, so nothing was renamed.\n";
     },
     [](const Paths& p) {
         return "Súbor sa nedá vytvoriť: " + p.in("no/reg.kd2") + ": " + slovakSystemText(ENOENT) +
                "\nRegister sa nezapísal, preto nebolo nič premenované.\n";
     }},
    {"RegisterExists",
     [](const Paths& p) -> std::vector<std::string> {
         // Names the picture itself as the register. It exists before the tool starts, and without
         // --force the tool has to refuse instead of overwriting it.
         return {"run", p.dir, "--register", p.in("a.JPG")};
     },
     1,
     [](const Paths& p) {
         return "The register file " + p.in("a.JPG") +
                " exists: give another FILE, or --force to replace it. Nothing was renamed.\n";
     },
     [](const Paths& p) {
         return "Súbor registra " + p.in("a.JPG") +
                " už existuje: zadajte iný FILE alebo --force, aby sa nahradil. Nič nebolo premenované.\n";
     }},
    // The undo and the resume say it alike; in Slovak, in the words of the window's import.
    {"NotARegisterToUndo",
     [](const Paths& p) -> std::vector<std::string> {
         // a.JPG contains the word "picture", which has no list of names to end, so reading it as
         // a register fails on its content and not on opening it.
         return {"undo", p.in("a.JPG")};
     },
     1, notARegisterInEnglish, notARegisterInSlovak},
    {"NotARegisterToResume",
     [](const Paths& p) -> std::vector<std::string> {
         return {"undo", "--resume", p.in("a.JPG")};
     },
     1, notARegisterInEnglish, notARegisterInSlovak},
    {"RenameFails",
     [](const Paths& p) -> std::vector<std::string> {
         // The preloaded library makes the first rename fail with EACCES, so the result does not
         // hang on the directory's permissions or on the user running the tests. One pair, failed,
         // gives 0 renamed, 1 failed and status 3.
         return {"run", p.dir};
     },
     3,
     [](const Paths&) {
         return std::string("a.JPG -> Obrazok1.JPG: Permission denied\n0 renamed, 1 failed.\n");
     },
     [](const Paths&) {
         return "a.JPG -> Obrazok1.JPG: " + slovakSystemText(EACCES) +
                "\nPremenované dvojice: 0, neúspešné: 1.\n";
     },
     {std::string("LD_PRELOAD=") + KODRAVA_KILL_LIBRARY, "KODRAVA_FAIL_RENAME=1",
      "KODRAVA_FAIL_RENAME_ERRNO=" + std::to_string(EACCES)}},
    // The argument parser's own words.
    {"UnexpectedArgument",
     [](const Paths& p) -> std::vector<std::string> {
         return {"plan", p.dir, "extra"};
     },
     2, [](const Paths&) { return parserError("The following argument was not expected: extra"); },
     [](const Paths&) { return slovakParserError("Nasledujúci argument sa neočakával: extra"); }},
    {"StartNotANumber",
     [](const Paths& p) -> std::vector<std::string> {
         return {"plan", p.dir, "--start", "many"};
     },
     2, [](const Paths&) { return parserError("Could not convert: --start = many"); },
     [](const Paths&) { return slovakParserError("Hodnota sa nedá previesť: --start = many"); }},
    {"OptionWithoutValue",
     [](const Paths& p) -> std::vector<std::string> {
         // TEXT stays untranslated in the Slovak message, as do FILE and DIR in other cases: only
         // the words around the placeholder change.
         return {"plan", p.dir, "--base"};
     },
     2, [](const Paths&) { return parserError("--base: 1 required TEXT missing"); },
     [](const Paths&) { return slovakParserError("--base: chýba povinná hodnota TEXT (počet: 1)"); }},
    {"UndoWithoutFile", [](const Paths&) -> std::vector<std::string> { return {"undo"}; }, 2,
     [](const Paths&) {
         // Status 2 like the parser's errors, but this message points to the help of undo itself,
         // so parserError and its general hint are not used.
         return std::string("Give the register FILE, @N or --last (see kodrava2 undo --help).\n");
     },
     [](const Paths&) {
         return std::string("Zadajte súbor registra FILE, @N alebo --last (pozri kodrava2 undo --help).\n");
     }},
    {"ResumeWithADirectory",
     [](const Paths& p) -> std::vector<std::string> {
         // --resume takes a.JPG as its value, which leaves the directory as the positional DIR.
         // The clash is reported before the file is read; otherwise the message would say that
         // a.JPG is no register.
         return {"run", "--resume", p.in("a.JPG"), p.dir};
     },
     2, [](const Paths&) { return parserError("DIR excludes --resume"); },
     [](const Paths&) { return slovakParserError("DIR sa nedá zadať spolu s --resume"); }},
    {"NoSupportFolder",
     [](const Paths& p) -> std::vector<std::string> {
         return {"plan", p.dir};
     },
     2,
     [](const Paths&) {
         return std::string(
             "Cannot tell where the support files are: none of KODRAVA_HOME, XDG_CONFIG_HOME and "
             "HOME is set\n");
     },
     [](const Paths&) {
         return std::string("Nedá sa určiť, kde sú pomocné súbory: nie je nastavená ani jedna z premenných "
                            "KODRAVA_HOME, XDG_CONFIG_HOME a HOME\n");
     },
     {"KODRAVA_HOME=", "XDG_CONFIG_HOME=", "HOME="}},
};

// Runs one table entry per test, each with a fixture of its own, so no case sees files left by
// another.
class CommandLineFailures : public CliTest, public ::testing::WithParamInterface<Failure> {
  protected:
    // Writes and closes a.JPG, then runs the case's command with the given language settings. A
    // test may call it twice in the same directory, which works because no case in the table gets
    // as far as renaming the file.
    ToolResult toolIn(const std::vector<std::string>& language) {
        const Failure& f = GetParam();
        { std::ofstream(dir.file("a.JPG")) << "picture"; }
        // A copy, since the parameter is const and shared by the tests of that case. The language
        // entries go after the case's own.
        std::vector<std::string> environment = f.environment;
        environment.insert(environment.end(), language.begin(), language.end());
        return tool(f.args(paths()), environment);
    }
    Paths paths() const { return {dir.path(), home.path()}; }
};

TEST_P(CommandLineFailures, SpeakEnglish) {
    // No language is given here, so this also pins what the tool speaks in the environment the
    // fixture sets up by default.
    ToolResult r = toolIn({});
    EXPECT_EQ(r.status, GetParam().status);
    EXPECT_EQ(r.err, GetParam().english(paths()));
}

// The character type stays "C": the texts are UTF-8 all the same.
TEST_P(CommandLineFailures, SpeakSlovakUnderASlovakLang) {
    // By default gettext converts its texts to the character set of LC_CTYPE, and "C" has no
    // Slovak letters. Comparing whole strings with their accents shows that the output does not
    // follow that setting.
    ToolResult r = toolIn({"LANG=sk_SK.UTF-8", "LC_CTYPE=C"});
    EXPECT_EQ(r.status, GetParam().status);
    EXPECT_EQ(r.err, GetParam().slovak(paths()));
}

// LC_ALL and LC_MESSAGES come before LANG, as everywhere.
TEST_P(CommandLineFailures, FollowLcAllAndLcMessagesBeforeLang) {
    // Two steps of the precedence: LC_ALL=C silences a Slovak LANG, then LC_MESSAGES=sk_SK.UTF-8
    // wins over an English LANG. Only the text is compared, as the status is covered by the two
    // tests above.
    ToolResult r = toolIn({"LANG=sk_SK.UTF-8", "LC_ALL=C"});
    EXPECT_EQ(r.err, GetParam().english(paths()));
    r = toolIn({"LANG=en_US.UTF-8", "LC_MESSAGES=sk_SK.UTF-8"});
    EXPECT_EQ(r.err, GetParam().slovak(paths()));
}

// The lambda names tests after their case, giving
// Texts/CommandLineFailures.SpeakEnglish/DirectoryMissing where GoogleTest would otherwise put an
// index.
INSTANTIATE_TEST_SUITE_P(Texts, CommandLineFailures, ::testing::ValuesIn(Failures),
                         [](const auto& info) { return std::string(info.param.name); });

using MessageLanguage = CliTest;

TEST_F(MessageLanguage, TheHelpIsSlovakUnderASlovakLang) {
    ToolResult r = tool({"--help"}, {"LANG=sk_SK.UTF-8"});
    EXPECT_EQ(r.status, 0);
    EXPECT_THAT(
        r.out,
        HasSubstr("Kodrava 2: premenuje všetky súbory jednej prípony v jednom adresári podľa šablóny."));
    EXPECT_THAT(r.out, HasSubstr("Ukáže plán premenovania v adresári; nič nepremenuje"));
}

// The words the argument parser lays its help out with follow the locale, as the descriptions do.
TEST_F(MessageLanguage, TheHelpsOwnWordsFollowTheLocale) {
    // The two lists run in parallel, and each is both the expected set in its own language and the
    // forbidden set in the other. A leading line break requires the heading to start a line.
    const std::vector<std::string> english = {"Usage: ",
                                              "[OPTIONS]",
                                              "Positionals:",
                                              "Options:",
                                              "\nExamples:\n",
                                              "\nExit status:\n",
                                              "Print this help message and exit"};
    const std::vector<std::string> slovak = {"Použitie: ",
                                             "[VOĽBY]",
                                             "Pozičné argumenty:",
                                             "Voľby:",
                                             "\nPríklady:\n",
                                             "\nNávratový stav:\n",
                                             "Vypíše túto pomoc a skončí"};
    // The members are references, so the lists above must stay alive as long as the table; nothing
    // is copied.
    const struct {
        const char* language;
        const std::vector<std::string>& said;
        const std::vector<std::string>& notSaid;
    } cases[] = {{"LANG=C", english, slovak}, {"LANG=sk_SK.UTF-8", slovak, english}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        ToolResult r = tool({"run", "--help"}, {c.language});
        EXPECT_EQ(r.status, 0);
        for (const std::string& word : c.said)
            EXPECT_THAT(r.out, HasSubstr(word));
        // Catches a half-translated help, where one heading is left in the other language while
        // the expected words are all present.
        for (const std::string& word : c.notSaid)
            EXPECT_THAT(r.out, ::testing::Not(HasSubstr(word)));
        // The subcommand words are looked for in the top-level help, so the tool is run a second
        // time without "run".
        r = tool({"--help"}, {c.language});
        // Vectors compare by content. The lists differ, so equality with the English one tells
        // which language this round expects.
        EXPECT_THAT(r.out, HasSubstr(c.said == english ? "[SUBCOMMAND]" : "[PRÍKAZ]"));
        EXPECT_THAT(r.out, HasSubstr(c.said == english ? "\nSubcommands:\n" : "\nPríkazy:\n"));
        EXPECT_THAT(r.out, HasSubstr(c.said == english ? "Display program version information and exit"
                                                       : "Vypíše verziu programu a skončí"));
    }
}

// What a script matches is the same in every language: a failed pair's "error" is the C library's
// English text and "errno" its symbolic name, a pair that could not be put back has them as
// "backError" and "backErrno"; stderr says the same in the language of the messages. German stands
// for a language whose locale is not generated here.
TEST_F(MessageLanguage, JsonErrorsAreTheSameInEveryLanguage) {
    std::map<std::string, std::string> stderrs;
    for (const char* language : {"LANG=C", "LANG=sk_SK.UTF-8", "LANG=de_DE.UTF-8"}) {
        SCOPED_TRACE(language);
        // A new directory per language: the run leaves a file under its new name, which would
        // change the pairs of the next round.
        TempDir files;
        files.touch("a.JPG");
        files.touch("b.JPG");
        // Call 2 is pair 2's rename, call 3 the rename back of pair 1.
        ToolResult r =
            tool({"run", files.path(), "--atomic", "--json"},
                 {language, std::string("LD_PRELOAD=") + KODRAVA_KILL_LIBRARY, "KODRAVA_FAIL_RENAME=2,3",
                  "KODRAVA_FAIL_RENAME_ERRNO=" + std::to_string(EACCES)});
        // Call 1 renames a.JPG, call 2 fails for b.JPG, and --atomic then tries to put a.JPG back
        // with call 3, which fails too. Status 5 stands for this outcome, with a pair left renamed
        // that should have been undone.
        EXPECT_EQ(r.status, 5) << r.err;
        nlohmann::json pairs = r.json()["pairs"];
        // Stops the test before the entries are indexed, so a shorter list is reported as a wrong
        // size.
        ASSERT_EQ(pairs.size(), 2u);
        // The first pair's own rename succeeded, so it keeps the mark OK and has only the back
        // fields; the second was never renamed, so it has only error and errno.
        EXPECT_EQ(pairs[0]["mark"], "OK");
        EXPECT_EQ(pairs[0]["backError"], "Permission denied");
        EXPECT_EQ(pairs[0]["backErrno"], "EACCES");
        EXPECT_FALSE(pairs[0].contains("error"));
        EXPECT_EQ(pairs[1]["mark"], "ERR");
        EXPECT_EQ(pairs[1]["error"], "Permission denied");
        EXPECT_EQ(pairs[1]["errno"], "EACCES");
        EXPECT_FALSE(pairs[1].contains("backError"));
        // Kept for after the loop, where the languages are compared with one another.
        stderrs[language] = r.err;
    }
    EXPECT_THAT(stderrs["LANG=C"], HasSubstr("a.JPG: Permission denied"));
    EXPECT_THAT(stderrs["LANG=sk_SK.UTF-8"], HasSubstr(": " + slovakSystemText(EACCES) + "."));
    // The system's German texts are installed (libc-l10n): stderr speaks German, so the sameness of
    // the JSON above is the JSON's own.
    EXPECT_NE(stderrs["LANG=de_DE.UTF-8"], stderrs["LANG=C"]);
}

// The window speaks Slovak under any locale: what it cannot start for, it also says on stderr, before
// its message box (which waits for a user, so the tool is stopped after a while).
TEST_F(MessageLanguage, TheWindowSpeaksSlovakUnderAnEnglishLocale) {
    // timeout is the program started and the tool is its argument, hence runToolAt. It ends the
    // tool after 3 seconds, so the status says nothing about the tool and is not checked. Qt's
    // offscreen platform lets the window code run without a display.
    ToolResult r =
        runToolAt("/usr/bin/timeout", {"3", toolPath(), "--quit-when-shown"}, home.path(), elsewhere.path(),
                  {"LANG=C", "QT_QPA_PLATFORM=offscreen", "KODRAVA_HOME=", "XDG_CONFIG_HOME=", "HOME="});
    EXPECT_THAT(r.err,
                HasSubstr("kodrava2: Nedá sa určiť, kde sú pomocné súbory: nie je nastavená ani jedna z "
                          "premenných KODRAVA_HOME, XDG_CONFIG_HOME a HOME\n"));
}

// An installation keeps the catalogue in share/locale beside its bin/.
TEST_F(MessageLanguage, AnInstalledToolFindsItsCatalogueBesideItsBin) {
    TempDir prefix;
    fs::create_directories(prefix.file("bin"));
    // The tool is copied, not linked, so that its own location is the new bin/ and the search for
    // the catalogue starts from there.
    fs::copy_file(toolPath(), prefix.file("bin/kodrava2"));
    fs::path catalogue = prefix.file("share/locale/sk/LC_MESSAGES/kodrava2.mo");
    fs::create_directories(catalogue.parent_path());
    fs::copy_file(std::string(KODRAVA_LOCALE_DIR) + "/sk/LC_MESSAGES/kodrava2.mo", catalogue);
    // The directory is empty, so asking for png files reliably brings out a message whose wording
    // is known in both languages.
    ToolResult r = runToolAt(prefix.file("bin/kodrava2"), {"plan", dir.path(), "--ext", "png"}, home.path(),
                             elsewhere.path(), {"LANG=sk_SK.UTF-8"});
    EXPECT_THAT(r.err, HasSubstr("Žiadny súbor v " + dir.path() + " nezodpovedá maske *.png"));
    // As in /usr/bin, where glibc's program "locale" stands beside the tool.
    std::ofstream(prefix.file("bin/locale")) << "#!/bin/sh\n";
    // A file called locale in bin/ must not be taken for the catalogue's folder: the answer has to
    // stay Slovak.
    r = runToolAt(prefix.file("bin/kodrava2"), {"plan", dir.path(), "--ext", "png"}, home.path(),
                  elsewhere.path(), {"LANG=sk_SK.UTF-8"});
    EXPECT_THAT(r.err, HasSubstr("Žiadny súbor v " + dir.path() + " nezodpovedá maske *.png"));
    // The control for the two runs above. With the copied catalogue gone the same command answers
    // in English, which proves that the Slovak came from this prefix and not from the build's own
    // catalogue. A missing catalogue costs the translation, not the message.
    fs::remove(catalogue);
    r = runToolAt(prefix.file("bin/kodrava2"), {"plan", dir.path(), "--ext", "png"}, home.path(),
                  elsewhere.path(), {"LANG=sk_SK.UTF-8"});
    EXPECT_THAT(r.err, HasSubstr("No file in " + dir.path() + " matches *.png"));
}

} // namespace
} // namespace kd2::test
