// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "help/topic_facts.h"

#include <algorithm>
#include <functional>

namespace kd2::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Each says call below passes this as its topic. The tests put a passage of the help next to the
// behaviour it describes, so a changed caption, message or behaviour has to be matched in the help
// text too.
const char* Controls = "Ovládanie";
namespace t = main_window_texts;

// Puts a caption between Slovak quotation marks, low before and high after, so „OK“ for OK. The
// marks are part of the passages built below, so plain ASCII quotes would give a different text.
std::string quoted(const std::string& caption) {
    return "„" + caption + "“";
}

TEST_F(TopicFacts, TheControlsMenuAndPictureButtons) {
    says(Controls, "Voľby sa hneď uložia do nastavení; vybraná tlačiareň platí, kým program beží.");
    auto& f = form();
    for (MenuItem* item : {&f.Zapnut1, &f.Zapnut2, &f.Povolen1, &f.Povolen2, &f.Zakzan2}) {
        // Read anew for each item, so a choice is compared with what the previous one left in the
        // file. An item that leaves the file as it was fails under its own caption.
        std::string before = readFile(f.support.settingsPath());
        choose(*item);
        EXPECT_NE(readFile(f.support.settingsPath()), before) << item->Caption;
    }
    // Taken after the loop, with all five choices stored, so that the printer item can be shown to
    // open the set-up once and leave the file the same to the byte.
    std::string settings = readFile(f.support.settingsPath());
    choose(f.Tlaiare1);
    EXPECT_EQ(printer.setUps, 1);
    EXPECT_EQ(readFile(f.support.settingsPath()), settings);

    says(Controls, "(" + f.Obrzky1.Caption + ") a prehrávač WAV (" + f.Wav1.Caption + ")");
    for (MenuItem* item : {&f.Pomoc1, &f.Obrzky1, &f.Wav1, &f.Autor1})
        choose(*item);
    // A copy, because opened is cleared before the buttons are tried and is filled again by them.
    const std::vector<std::string> byMenu = opened;
    ASSERT_THAT(byMenu, ElementsAre("help", "viewer", "player", "about"));

    says(Controls,
         "To isté robia tlačidlá s obrázkami v hornej lište: otvoria nápovedu, prehliadač obrázkov, "
         "prehrávač WAV a okno Autor; tlačidlo vpravo ukončí program.");
    opened.clear();
    // The order follows the menu items above, not the button numbers: the comparison with byMenu
    // is by sequence, and BitBtn2 opens the window that comes last there.
    for (Button* b : {&f.BitBtn1, &f.BitBtn5, &f.BitBtn6, &f.BitBtn2})
        act([&] { b->click(); });
    EXPECT_EQ(opened, byMenu);
    // The answer has to be in place before the click, since the exit question is asked while the
    // click runs.
    dialogs.confirmAnswers = {true};
    act([&] { f.BitBtn4.click(); });
    EXPECT_THAT(takeTexts(), ElementsAre(t::ExitQuestion));
    EXPECT_TRUE(f.Closed());
}

// One form and one directory carry through the whole test: each step starts from the files, fields
// and extension left by the step before, so the steps can't be reordered freely.
TEST_F(TopicFacts, TheControlsOfThePlan) {
    auto& f = form();
    says(Controls, "Zoznam súborov ukazuje súbory s nastavenou príponou a pod ním je ich počet; kliknutím na "
                   "počet sa zoznam načíta znova.");
    // b.png is left out of the list while the extension is jpg, hence the count of 1. It is the
    // one file that matches later, when Edit2 becomes png.
    touchAll(dir, {"a.jpg", "b.png"});
    show(dir.path());
    EXPECT_THAT(f.FileListBox1.items(), ElementsAre("a.jpg"));
    EXPECT_EQ(f.Label1.Caption(), t::fileCount(1));
    dir.touch("c.jpg");
    act([&] { f.Label1.click(); });
    EXPECT_THAT(f.FileListBox1.items(), ElementsAre("a.jpg", "c.jpg"));
    EXPECT_EQ(f.Label1.Caption(), t::fileCount(2));

    says(Controls, "Po zmene ktoréhokoľvek z nich sa sprístupnia tlačidlá " + quoted(f.Button6.Caption()) +
                       ", ktoré zostaví plán s novými údajmi, a " + quoted(f.Button5.Caption()) +
                       ", ktoré vráti prednastavené meno " + f.Edit1.Text() + " a index " +
                       f.SpinEdit1.Text());
    // Copied before the loop overwrites both fields; Button5 is later checked against these
    // values.
    const std::string defaultBase = f.Edit1.Text(), defaultStart = f.SpinEdit1.Text();
    // The changes add up over the rounds. Refreshing disables Button6 again but keeps the fields,
    // so after the third round name Leto, index 5 and extension png stand together and Button6
    // plans Leto5.png.
    for (auto change : std::initializer_list<std::function<void()>>{[&] { f.Edit1.Text = "Leto"; },
                                                                    [&] { f.SpinEdit1.setValue(5); },
                                                                    [&] { f.Edit2.Text = "png"; }}) {
        refresh();
        ASSERT_FALSE(f.Button6.Enabled());
        auto planned = f.RichEdit1.lines();
        act(change);
        EXPECT_TRUE(f.Button6.Enabled());
        EXPECT_TRUE(f.Button5.Enabled());
        EXPECT_EQ(f.RichEdit1.lines(), planned) << "a field plans only through its button";
    }
    act([&] { f.Button6.click(); });
    EXPECT_THAT(newNames(), ElementsAre("Leto5.png"));
    act([&] { f.Button5.click(); });
    EXPECT_EQ(f.Edit1.Text(), defaultBase);
    EXPECT_EQ(f.SpinEdit1.Text(), defaultStart);
    // Button5 puts back the name and the index only. The extension stays png, so the new name is
    // the default name and index with .png.
    EXPECT_THAT(newNames(), ElementsAre(defaultBase + defaultStart + ".png"));

    says(Controls, "Príponu možno vybrať aj zo zoznamu " + quoted(t::ExtensionsCaption) +
                       " a potvrdiť tlačidlom " + quoted(f.Button4.Caption()));
    act([&] { f.ComboBox1.Text = "JPG"; });
    act([&] { f.Button4.click(); });
    EXPECT_EQ(f.Edit2.Text(), "JPG");
    // The capital JPG still finds a.jpg and c.jpg: the extension is matched without regard to
    // case.
    EXPECT_THAT(oldNames(), ElementsAre("a.jpg", "c.jpg"));

    says(Controls, "Tlačidlo " + quoted(f.Button3.Caption()) +
                       " spustí premenovanie podľa registra; pruh vedľa neho ukazuje, koľko je hotové.");
    dir.touch("d.jpg");
    act([&] { f.Label1.click(); });
    // Declared before the subscription whose callback writes to it, so it is destroyed after it.
    std::vector<long long> shown;
    Subscription progress =
        f.ProgressBar1.Position.onChange([&] { shown.push_back(f.ProgressBar1.Position()); });
    pressStart();
    EXPECT_EQ(f.ProgressBar1.Max(), 3);
    // The pairs done before each next one; empty again once the run is over.
    EXPECT_THAT(shown, ElementsAre(1, 2, 0));

    says(Controls,
         "Po premenovaní ukazuje zoznam ešte staré mená, kým sa znova nenačíta (kliknutím na počet, "
         "zmenou adresára alebo tlačidlami " +
             quoted(f.Button6.Caption()) + ", " + quoted(f.Button5.Caption()) + " a " +
             quoted(f.Button4.Caption()) + ", ktoré ho pred plánom načítajú znova).");
    // The files on disk already have their new names here; the list keeps the old ones until
    // Button6 reads the directory again.
    EXPECT_THAT(f.FileListBox1.items(), ElementsAre("a.jpg", "c.jpg", "d.jpg"));
    act([&] { f.Edit1.Text = "Leto"; });
    act([&] { f.Button6.click(); });
    EXPECT_THAT(f.FileListBox1.items(), ElementsAre("Obrazok1.JPG", "Obrazok2.JPG", "Obrazok3.JPG"));
    EXPECT_THAT(oldNames(), ElementsAre("Obrazok1.JPG", "Obrazok2.JPG", "Obrazok3.JPG"));
    EXPECT_THAT(newNames(), ElementsAre("Leto1.JPG", "Leto2.JPG", "Leto3.JPG"));
}

TEST_F(TopicFacts, TheControlsRegisterInformationAndStatusBar) {
    auto& f = form();
    // Has to come before the first show, while the panels still hold their starting texts.
    says(Controls, "(na začiatku " + f.StatusBar1.panel(0)() + ", kým adresár nezmeníte)");
    says(Controls, "(" + f.StatusBar1.panel(2)() + " na začiatku, ");
    EXPECT_EQ(f.StatusBar1.panel(2)(), t::RegisterStart);

    says(Controls, "Po pláne ukazuje pracovný adresár a dvojice starých a nových mien (staré >>> nové); po "
                   "premenovaní má každý riadok značku OK alebo ERR.");
    says(Controls, std::string(t::RegisterEdited) + " po pláne, ktorý našiel súbory");
    // The directory is still empty, so the plan finds no files and the register stays in its
    // starting state. The state changes once a.jpg is there and the list is read again.
    show(dir.path());
    EXPECT_EQ(f.StatusBar1.panel(0)(), dir.path());
    EXPECT_EQ(f.StatusBar1.panel(2)(), t::RegisterStart);
    dir.touch("a.jpg");
    act([&] { f.Label1.click(); });
    EXPECT_EQ(f.StatusBar1.panel(2)(), t::RegisterEdited);
    EXPECT_THAT(view(), ElementsAre(dir.path(), "a.jpg >>> Obrazok1.JPG"));
    // The last character, the digit 0, is cut off and an ellipsis put in its place, so the help is
    // compared with the words the label itself uses. This needs the number to stand at the end of
    // the text.
    says(Controls, "Počet súborov ukazuje riadok „" + t::fileCount(0).substr(0, t::fileCount(0).size() - 1) +
                       "…“ pod zoznamom súborov.");
    EXPECT_EQ(f.Label1.Caption(), t::fileCount(1));
    says(Controls, "Informačný panel ukazuje pracovný adresár, veľkosť disku a voľné miesto na ňom, režim a "
                   "poslednú chybu.");
    EXPECT_THAT(f.Label9.Caption(), HasSubstr(dir.path()));
    EXPECT_THAT(f.Label10.Caption(), HasSubstr(" MB volné: "));
    EXPECT_EQ(f.Label11.Caption(), t::RenameMode);

    says(Controls, std::string(t::RegisterSaved) + " po uložení");
    TempDir registers;
    // Saved before the run, so the file holds the pair a.jpg to Obrazok1.JPG, which the import
    // below turns round after the renaming.
    saveRegister(registers.file("r.kd2"));
    EXPECT_EQ(f.StatusBar1.panel(2)(), t::RegisterSaved);
    pressStart();
    EXPECT_EQ(view()[1], "a.jpg >>> Obrazok1.JPG OK");

    says(Controls, "Po načítaní registra ukazuje jeho adresár a dvojice v opačnom smere (nové undo staré).");
    says(Controls, std::string(t::RegisterLoaded) + " po načítaní");
    // Another directory is shown first, so the path in the first row after the import can only
    // come from the register.
    TempDir elsewhere;
    show(elsewhere.path());
    importRegister(registers.file("r.kd2"));
    EXPECT_EQ(f.StatusBar1.panel(2)(), t::RegisterLoaded);
    EXPECT_EQ(view()[0], dir.path());
    EXPECT_EQ(view()[1], "Obrazok1.JPG undo a.jpg");
    EXPECT_EQ(f.Label11.Caption(), t::UndoMode);

    says(Controls, std::string(t::RegisterError) + ", keď pri načítaní niektorý súbor chýba");
    // Undoing needs Obrazok1.JPG. With that file renamed by hand, the same register that loaded a
    // moment ago now ends in the error state.
    renameByHand(dir, "Obrazok1.JPG", "b.jpg");
    importRegister(registers.file("r.kd2"));
    EXPECT_EQ(f.StatusBar1.panel(2)(), t::RegisterError);
    EXPECT_EQ(f.Label11.Caption(), t::FileMissing);

    says(Controls,
         "Keď niektoré nové meno už v adresári existuje, ukazuje namiesto dvojíc odporúčané riešenie "
         "a mená duplicitných súborov.");
    // A fresh directory where the plan for a.jpg would give Obrazok1.JPG, a name already taken by
    // the other file.
    TempDir taken;
    touchAll(taken, {"a.jpg", "Obrazok1.JPG"});
    show(taken.path());
    EXPECT_EQ(view(), expectedReport(taken.path(), {"Obrazok1.JPG"}));
    EXPECT_EQ(f.Label11.Caption(), t::DuplicateFromList);
}

} // namespace
} // namespace kd2::test
