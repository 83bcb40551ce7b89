// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "cli/tool.h"
#include "help/topic_facts.h"
#include "settings/first_start.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace kd2::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Brings about the messages the help topic quotes and compares the dialogs, labels and status
// panels with the same text constants. The first test starts separate windows on damaged or new
// support folders; the other two walk one window through planning, registers, printing and
// leaving. Taking the dialog texts also empties them, so each comparison covers only what happened
// since the last one. Steps in a test build on each other: a changed name, index or setting stays
// until a later step puts it back.
const char* Messages = "Hlásenia programu";
namespace t = main_window_texts;

// Sets an environment variable, or removes it, for the scope's length.
class Variable {
  public:
    Variable(const char* name, std::optional<std::string> value) : name_(name) {
        // Read before the variable is changed, and copied into a string, because setenv and
        // unsetenv may invalidate the pointer getenv returned.
        if (const char* was = std::getenv(name)) was_ = was;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    // An empty optional means the variable was not set before, which differs from being set to an
    // empty string; so it is removed again rather than set.
    ~Variable() {
        if (was_)
            ::setenv(name_, was_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

  private:
    // Only the pointer is kept and the destructor uses it again, so the name must outlive the
    // object. The string literals used here do.
    const char* name_;
    std::optional<std::string> was_;
};

TEST_F(TopicFacts, TheProgramsMessagesOfTheSupportFiles) {
    for (const char* name : {"kd2.sys", "kd2.for"}) {
        says(Messages, missingSupportFileText(name));
        TempDir damaged;
        // A complete folder for each turn, from which one file is then removed, so the only
        // message expected is the one about that file.
        installSupportFiles({damaged.path()});
        std::filesystem::remove(damaged.file(name));
        ScriptedDialogs told;
        Application tool(told, SupportFiles{damaged.path()}, startDir.path());
        tool.form1.dispatch([&] { tool.form1.Timer1.tick(); });
        EXPECT_THAT(told.texts(), ElementsAre(missingSupportFileText(name)));
        EXPECT_TRUE(tool.form1.Closed()) << "Program sa ukončí!";
    }

    says(Messages,
         "Hľadá ich v adresári, ktorý určuje premenná prostredia KODRAVA_HOME; ak nie je nastavená, v "
         "$XDG_CONFIG_HOME/kodrava2, a ak nie je nastavená ani tá, v ~/.config/kodrava2.");
    {
        // All three are set at once, so each step below has to fall through to the next: /k first,
        // then /x/kodrava2, then /h/.config/kodrava2.
        Variable kodrava("KODRAVA_HOME", "/k"), xdg("XDG_CONFIG_HOME", "/x"), homeDir("HOME", "/h");
        EXPECT_EQ(SupportFiles::fromEnvironment().directory, "/k");
        // A second guard on a name that already has one. Locals are destroyed in reverse order, so
        // this one puts "/k" back first and the outer one then restores what the test was started
        // with.
        Variable noKodrava("KODRAVA_HOME", std::nullopt);
        EXPECT_EQ(SupportFiles::fromEnvironment().directory, "/x/kodrava2");
        Variable noXdg("XDG_CONFIG_HOME", std::nullopt);
        EXPECT_EQ(SupportFiles::fromEnvironment().directory, "/h/.config/kodrava2");
    }

    says(Messages,
         "Pri prvom spustení, keď tento adresár ešte neexistuje, ho program vytvorí zo šablón, ktoré "
         "priniesla inštalácia (share/kodrava2).");
    TempDir users;
    // The path lies inside a new temporary directory and does not exist yet, which is the
    // condition for creating it from the templates.
    const SupportFiles first{users.file("kodrava2")};
    EXPECT_TRUE(createSupportFolderFromTemplates(first, home.path()));
    EXPECT_EQ(readFile(first.settingsPath()), readFile(home.file("kd2.sys")));
    // With one file gone but the folder still there, the second call must do nothing. The gap is
    // left for the install command below, which has to fill it.
    std::filesystem::remove(first.templatePath());
    EXPECT_FALSE(createSupportFolderFromTemplates(first, home.path())) << "only a folder that is not there";

    says(Messages,
         "Chýbajúce súbory vytvorí príkaz kodrava2 install-support-files; existujúce nikdy neprepíše.");
    // Text no template would give, so finding it after the command proves that the existing file
    // was left alone while the missing one was created.
    writeFile(first.settingsPath(), "mine");
    ToolResult made = runTool({"install-support-files"}, first.directory, startDir.path());
    EXPECT_EQ(made.status, 0);
    EXPECT_EQ(readFile(first.settingsPath()), "mine");
    EXPECT_EQ(readFile(first.templatePath()), installedTemplateText());
}

TEST_F(TopicFacts, TheProgramsMessagesOfThePlanAndTheRegister) {
    auto& f = form();
    says(Messages, "Takto zostavený plán sa nespustí (režim ERROR): stlačte „Obnoviť“ a nový plán s touto "
                   "hodnotou sa už spustiť dá, alebo zadajte iné údaje.");
    touchAll(dir, numbered("f", 10, 13, ".jpg"));
    // Four files from 9999 on would end at 10002. The start is lowered so that the last one gets
    // 9999: 9999 - 4 + 1 = 9996, the number in the message and in the names after the second plan.
    act([&] { f.SpinEdit1.setValue(9999); });
    show(dir.path());
    EXPECT_THAT(takeTexts(), ElementsAre(t::indexLowered(9996)));
    pressStart();
    EXPECT_EQ(dir.names(), numbered("f", 10, 13, ".jpg"));
    act([&] { f.Button6.click(); });
    pressStart();
    EXPECT_EQ(dir.names(), numbered("Obrazok", 9996, 9999, ".JPG"));

    says(Messages, std::string(t::Duplicate) +
                       "\nNiektoré nové meno sa zhoduje s menom súboru, ktorý už v "
                       "adresári je. Register ukáže tieto mená pod riadkom „" +
                       t::DuplicateReport[8] + "“");
    // Back to 1, so that the plan for the next directory gives Obrazok2.JPG, the name already
    // taken there.
    act([&] { f.SpinEdit1.setValue(1); });
    TempDir taken;
    touchAll(taken, {"a.jpg", "b.jpg", "Obrazok2.JPG"});
    show(taken.path());
    // From the button: the list's own change says it with two blanks.
    act([&] { f.Button6.click(); });
    EXPECT_EQ(f.Label11.Caption(), t::Duplicate);
    // The last header line of the report is the heading for the taken names; the names themselves
    // start on the line after it.
    EXPECT_EQ(f.RichEdit1.get(ReportHeaderLines - 1), t::DuplicateReport[8]);
    EXPECT_EQ(f.RichEdit1.get(ReportHeaderLines), "Obrazok2.JPG");
    EXPECT_FALSE(f.Button3.Enabled());

    says(Messages,
         "Pri načítaní registra sa niektorý jeho súbor nenašiel pod novým menom. Kontrola sa zastavila, "
         "nič sa nepremenovalo a program zostavil nový plán pre zobrazený adresár; v stavovom riadku je "
         "ERROR.");
    TempDir photos, registers;
    photos.touch("a.jpg");
    show(photos.path());
    saveRegister(registers.file("r.kd2"));
    // Start was not pressed in between, so a.jpg still has its old name and the check for
    // Obrazok1.JPG fails at once.
    importRegister(registers.file("r.kd2"));
    EXPECT_THAT(takeTexts(), ElementsAre(t::fileNotFound(photos.file("Obrazok1.JPG"))));
    EXPECT_EQ(f.StatusBar1.panel(2)(), t::RegisterError);
    EXPECT_THAT(photos.names(), ElementsAre("a.jpg"));
    EXPECT_THAT(view(), ElementsAre(photos.path(), "a.jpg >>> Obrazok1.JPG"));

    says(Messages, "Nové meno súboru … obsahuje lomku (/), ktorá oddeľuje adresáre.\nPlán sa nedá spustiť "
                   "(režim ERROR)");
    TempDir named;
    named.touch("a.jpg");
    show(named.path());
    act([&] { f.Edit1.Text = "a/b"; });
    act([&] { f.Button6.click(); });
    // The index and the extension are put behind the field's text, so "a/b" becomes a/b1.JPG, with
    // the slash still in it.
    EXPECT_THAT(takeTexts(), ElementsAre(t::notAFileName("a/b1.JPG", 255)));
    EXPECT_THAT(
        t::notAFileName("a/b1.JPG", 255),
        ::testing::StartsWith("Nové meno súboru a/b1.JPG obsahuje lomku (/), ktorá oddeľuje adresáre."));
    EXPECT_EQ(f.StatusBar1.panel(1)(), t::ModeError);
    // The following plans rely on the default name again.
    act([&] { f.Edit1.Text = t::Edit1.caption; });

    says(Messages,
         "Premenovanie podľa tohto registra bolo prerušené: … Vrátiť premenovaným súborom staré mená?");
    // Only the wording is compared here, in two halves, because the help writes an ellipsis where
    // the message gives its details.
    EXPECT_THAT(t::cutOffQuestion(1, 2),
                ::testing::StartsWith("Premenovanie podľa tohto registra bolo prerušené: "));
    EXPECT_THAT(t::cutOffQuestion(1, 2), ::testing::EndsWith(" Vrátiť premenovaným súborom staré mená?"));

    says(Messages, t::noRegister("…") + "\nVybraný súbor nie je register Kodravy alebo je neúplný.");
    // The touched picture holds nothing but its name as text, so it cannot be read as a register.
    importRegister(photos.file("a.jpg"));
    EXPECT_THAT(takeTexts(), ElementsAre(t::noRegister(photos.file("a.jpg"))));

    says(Messages, std::string(t::SaveOldNamesQuestion) +
                       "\nOtázka pred premenovaním, keď je zapnuté Nastavenie "
                       "→ Ukladanie registra. Áno otvorí ukladanie registra (pozri Export); keď ho zrušíte, "
                       "nepremenuje sa nič a ďalší „Štart“ sa opýta znova.");
    choose(f.Zapnut2);
    // The name field was changed since the last button plan, and a changed field keeps Start
    // disabled until there is a new plan. A click on the count makes one.
    act([&] { f.Label1.click(); });
    // Empties the dialogs, so that the two counted below both come from the press of Start: first
    // the question, then the save dialog.
    takeTexts();
    dialogs.confirmAnswers = {true};
    pressStart();
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.shown[0].text, t::SaveOldNamesQuestion);
    EXPECT_EQ(dialogs.shown[1].kind, ScriptedDialogs::Shown::Save);
    // The dialog was cancelled: nothing renamed, and the next press asks again.
    EXPECT_TRUE(f.Button3.Enabled());
    takeTexts();
    dialogs.confirmAnswers = {false};
    pressStart();
    EXPECT_THAT(takeTexts(), ElementsAre(t::SaveOldNamesQuestion));
}

TEST_F(TopicFacts, TheProgramsMessagesOfPrintingAndTheExit) {
    auto& f = form();
    dir.touch("a.jpg");
    show(dir.path());
    says(Messages, std::string(t::NotAllowed) +
                       "\nTlač je zakázaná. Povoľte ju v ponuke Nastavenie → Tlač → " + t::Allowed + ".");
    act([&] { f.Button7.click(); });
    EXPECT_THAT(takeTexts(), ElementsAre(t::NotAllowed));
    choose(f.Povolen1);
    act([&] { f.Button7.click(); });
    EXPECT_THAT(takeTexts(), IsEmpty());
    // One job in all: the refused click before the permission was given printed nothing.
    EXPECT_EQ(printer.jobs.size(), 1u);

    says(Messages, std::string(t::NoPrinter) + "\nTlačiť sa nedá");
    ScriptedDialogs told;
    // Built without the fixture's devices, so it has no printer. It starts in a directory with a
    // picture, which enables the print button, and relies on the permission chosen above being
    // stored; otherwise the refusal would come instead of this message.
    Application noPrinter(told, SupportFiles::fromEnvironment(), dir.path());
    noPrinter.form1.dispatch([&] { noPrinter.form1.FormShow(); });
    noPrinter.form1.dispatch([&] { noPrinter.form1.Timer1.tick(); });
    noPrinter.form1.dispatch([&] { noPrinter.form1.Button7.click(); });
    EXPECT_THAT(told.texts(), ElementsAre(t::NoPrinter));

    says(Messages, std::string(t::ExitQuestion) +
                       "\nOtázka pri ukončení, keď je v ponuke Nastavenie → Ukončenie "
                       "programu vybrané „" +
                       t::ExitAsks + "“.");
    EXPECT_TRUE(f.Zakzan2.Checked());
    EXPECT_EQ(f.Zakzan2.Caption, t::ExitAsks);
    // No answer is scripted, and the dialogs then answer No: the question is shown and the window
    // stays open.
    act([&] { f.Koniec1.click(); });
    EXPECT_THAT(takeTexts(), ElementsAre(t::ExitQuestion));
    EXPECT_FALSE(f.Closed()) << "answered No";
    choose(f.Povolen2);
    act([&] { f.Koniec1.click(); });
    EXPECT_THAT(takeTexts(), IsEmpty());
    EXPECT_TRUE(f.Closed());
}

} // namespace
} // namespace kd2::test
