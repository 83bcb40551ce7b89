// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "cli/tool.h"
#include "help/topic_facts.h"
#include "register/register_pairs.h"

#include <sstream>

namespace kd2::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Checks the import and export topics, both through the main window and through the command line
// tool. The window saves and loads registers by way of scripted file dialogs. For the tool, the
// command lines are cut out of the help text itself, given real paths and run, so a command the
// help misspells fails here. Each section leaves the photo directory with the names the next one
// expects, so the order of runs and undos matters.
const char* Import = "Import";
const char* Export = "Export";
namespace t = main_window_texts;

// The command the topic shows on a line of its own that begins with `start`, up to its dash, with
// ADRESÁR and SÚBOR standing for `directory` and `file`.
std::vector<std::string> shownCommand(const char* topic, const std::string& start,
                                      const std::string& directory, const std::string& file) {
    std::istringstream lines(topicText(topic));
    for (std::string line; std::getline(lines, line);) {
        // True only when the line begins with `start`; the same words further along a line do not
        // count.
        if (line.rfind(start, 0) != 0) continue;
        // A line without the dash is taken whole, because find() then returns npos.
        std::istringstream words(line.substr(0, line.find(" – ")));
        std::vector<std::string> args;
        for (std::string w; words >> w;)
            args.push_back(w == "ADRESÁR" ? directory : w == "SÚBOR" ? file : w);
        // Drops the program's name, since runTool() is given the arguments alone.
        args.erase(args.begin());
        return args;
    }
    // Does not end the test: the caller goes on with an empty command and its own checks fail too.
    ADD_FAILURE() << "the topic " << topic << " shows no command " << start;
    return {};
}

class RegisterFileFacts : public TopicFacts {
  protected:
    // Kept apart so that saved registers do not turn up in photos.names(), which the checks
    // compare as a whole.
    TempDir photos, registers;
    ToolResult shown(const char* topic, const std::string& start, const std::string& file) {
        return runTool(shownCommand(topic, start, photos.path(), file), home.path(), startDir.path());
    }
};

TEST_F(RegisterFileFacts, TheImport) {
    says(Import, "Tlačidlo „Načítaj“ načíta uložený register (.kd2, aj .reg z prvej verzie) a overí jeho "
                 "súbory; keď sú všetky na mieste, zapne režim UNDO.");
    says(Import, "Register môže mať akékoľvek meno, najlepšie je však mať ho v pracovnom adresári");
    touchAll(photos, {"a.jpg", "b.jpg"});
    show(photos.path());
    // A name without the register extension, to hold the topic to its word that any name will do.
    saveRegister(registers.file("poznámky.txt"));
    pressStart();
    // The files already have their new names at this point, so the register's check finds them all
    // and UNDO comes on.
    importRegister(registers.file("poznámky.txt"));
    EXPECT_EQ(form().mode(), Mode::Undo);
    const auto& asked = dialogs.shown.back();
    EXPECT_EQ(asked.kind, ScriptedDialogs::Shown::Open);
    EXPECT_THAT(asked.options.filter, HasSubstr("|*.kd2|"));
    EXPECT_THAT(asked.options.filter, HasSubstr("|*.reg|"));
    EXPECT_EQ(asked.options.directory, photos.path());
    // In UNDO mode this renames the files back, so the tool below starts from a.jpg and b.jpg.
    pressStart();

    const std::vector<std::string> before{"a.jpg", "b.jpg"}, after{"Obrazok1.JPG", "Obrazok2.JPG"};
    says(Import, "kodrava2 plan ADRESÁR – ukáže plán a nič nepremenuje,");
    // The plan command has no SÚBOR in it, so the empty file name is not used.
    ToolResult plan = shown(Import, "kodrava2 plan", "");
    EXPECT_EQ(plan.status, 0) << plan.err;
    EXPECT_EQ(plan.out, "a.jpg >>> Obrazok1.JPG\nb.jpg >>> Obrazok2.JPG\n");
    EXPECT_EQ(photos.names(), before);

    says(Import, " – uloží register a premenuje,");
    says(Import, " – vráti premenovanie podľa registra.");
    const std::string reg = registers.file("r.kd2");
    // ADRESÁR belongs to the start searched for; a bare "kodrava2 run" could also pick the line
    // with --resume. The undo below names SÚBOR for the same reason.
    EXPECT_EQ(shown(Import, "kodrava2 run ADRESÁR", reg).status, 0);
    EXPECT_EQ(photos.names(), after);
    EXPECT_EQ(shown(Import, "kodrava2 undo SÚBOR", reg).status, 0);
    EXPECT_EQ(photos.names(), before);

    says(Import, "Ak sa premenovanie prerušilo, undo ho odmietne, lebo niektoré nové mená chýbajú.");
    says(Import, "kodrava2 undo --resume SÚBOR – vráti späť už premenované súbory,");
    says(Import, "kodrava2 run --resume SÚBOR – premenuje zvyšné súbory a beh tak dokončí.");
    for (const char* resume : {"kodrava2 undo --resume", "kodrava2 run --resume"}) {
        SCOPED_TRACE(resume);
        // "kodrava2 " is nine characters long, so the three that follow give und.kd2 and run.kd2,
        // a fresh register for each round.
        const std::string cut = registers.file(std::string(resume).substr(9, 3) + ".kd2");
        ASSERT_EQ(shown(Import, "kodrava2 run ADRESÁR", cut).status, 0);
        // What a run cut off after its first rename leaves.
        renameByHand(photos, "Obrazok2.JPG", "b.jpg");
        // A plain undo must refuse the half-done state and leave both files as they are, so that
        // the resume below still meets it.
        EXPECT_EQ(shown(Import, "kodrava2 undo SÚBOR", cut).status, 1);
        EXPECT_THAT(photos.names(), ElementsAre("Obrazok1.JPG", "b.jpg"));
        EXPECT_EQ(shown(Import, resume, cut).status, 0);
        bool back = std::string(resume).find("undo") != std::string::npos;
        EXPECT_EQ(photos.names(), back ? before : after);
        // Resuming the run ends with the new names, so they are undone here; the section below
        // starts from the old ones.
        if (!back) {
            ASSERT_EQ(shown(Import, "kodrava2 undo SÚBOR", cut).status, 0);
        }
    }

    says(Import, "Oba najprv overia každú dvojicu; ak medzitým niekto niektorý súbor ručne premenoval, "
                 "nepremenujú nič a ohlásia dvojicu, ktorá nesedí.");
    ASSERT_EQ(shown(Import, "kodrava2 run ADRESÁR", registers.file("hand.kd2")).status, 0);
    // The second file now has neither its old nor its new name, so neither direction can finish.
    // The first pair would be fine by itself, yet it must stay untouched as well.
    renameByHand(photos, "Obrazok2.JPG", "iné.jpg");
    for (const char* resume : {"kodrava2 undo --resume", "kodrava2 run --resume"}) {
        ToolResult r = shown(Import, resume, registers.file("hand.kd2"));
        EXPECT_EQ(r.status, 1) << resume;
        EXPECT_THAT(r.err, HasSubstr("b.jpg >>> Obrazok2.JPG")) << resume;
        EXPECT_THAT(photos.names(), ElementsAre("Obrazok1.JPG", "iné.jpg")) << resume;
    }
}

TEST_F(RegisterFileFacts, TheExport) {
    says(Export, "Register obsahuje pracovný adresár a dvojice starých a nových mien.");
    touchAll(photos, {"a.jpg", "b.jpg"});
    show(photos.path());
    saveRegister(registers.file("r.kd2"));
    LineList file;
    file.load(registers.file("r.kd2"));
    auto reg = registerPairsOf(file);
    // Stops before the result is dereferenced in case the saved file does not read as a register.
    ASSERT_TRUE(reg);
    EXPECT_EQ(reg->directory, photos.path());
    ASSERT_EQ(reg->pairs.size(), 2u);
    EXPECT_EQ(reg->pairs[1].oldName, "b.jpg");
    EXPECT_EQ(reg->pairs[1].newName, "Obrazok2.JPG");

    const auto& asked = dialogs.shown.back();
    ASSERT_EQ(asked.kind, ScriptedDialogs::Shown::Save);
    says(Export, "Dialóg ponúkne meno " + asked.text + " v pracovnom adresári");
    EXPECT_EQ(asked.options.directory, photos.path());

    says(Export, "Po uložení ukáže stavový riadok " + std::string(t::RegisterSaved) +
                     "; ukáže ho aj vtedy, keď dialóg zrušíte, a „Štart“ sa potom na uloženie už nepýta.");
    // This first check follows a real save; the one after the cancelled dialog shows that the
    // panel reads the same without a file being written.
    EXPECT_EQ(form().StatusBar1.panel(2)(), t::RegisterSaved);
    choose(form().Zapnut2);
    act([&] { form().Label1.click(); });
    // Makes sure the register counts as edited first, otherwise the text seen after cancelling
    // could be a leftover of the save above.
    ASSERT_EQ(form().StatusBar1.panel(2)(), t::RegisterEdited);
    act([&] { form().Button1.click(); }); // cancelled: no file answer
    EXPECT_EQ(form().StatusBar1.panel(2)(), t::RegisterSaved);
    takeTexts();
    pressStart();
    // No question may come up although the edited register was never written.
    EXPECT_THAT(takeTexts(), IsEmpty());
    EXPECT_THAT(photos.names(), ElementsAre("Obrazok1.JPG", "Obrazok2.JPG"));
    // The cancelled dialog left no second file behind.
    EXPECT_THAT(registers.names(), ElementsAre("r.kd2"));

    says(Export,
         "Z príkazového riadka uloží register voľba --register SÚBOR príkazu kodrava2 run; existujúci "
         "súbor prepíše len s voľbou --force, a súbor s menom z plánu ani vtedy.");
    TempDir more;
    touchAll(more, {"c.jpg"});
    const std::string existing = registers.file("r.kd2"), saved = readFile(existing);
    // Puts the fixed part in front, so the first argument passed is the register's path and
    // --force may follow it.
    auto run = [&](std::vector<std::string> args) {
        args.insert(args.begin(), {"run", more.path(), "--register"});
        return runTool(args, home.path(), startDir.path()).status;
    };
    EXPECT_EQ(run({existing}), 1);
    EXPECT_EQ(readFile(existing), saved);
    // c.jpg is itself in the plan, so writing the register there would destroy a file about to be
    // renamed; --force does not lift this refusal.
    EXPECT_EQ(run({more.file("c.jpg"), "--force"}), 1);
    EXPECT_THAT(more.names(), ElementsAre("c.jpg"));
    EXPECT_EQ(run({existing, "--force"}), 0);
    EXPECT_THAT(more.names(), ElementsAre("Obrazok1.JPG"));
    // The file named only a.jpg and b.jpg before, so finding c.jpg shows that it was replaced.
    EXPECT_THAT(readFile(existing), HasSubstr("c.jpg"));
}

} // namespace
} // namespace kd2::test
