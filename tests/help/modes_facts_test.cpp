// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "help/topic_facts.h"

#include <functional>
#include <optional>
#include <utility>

namespace kd2::test {
namespace {

using ::testing::ElementsAre;

namespace t = main_window_texts;

// Holds the help's two topics on the RENAME and UNDO modes against the main window. A plan puts
// the window into RENAME, or into ERROR if it cannot run; importing a register whose files are all
// in place puts it into UNDO, and any new plan ends that. The fixture collects the ways to plan
// again, so that both modes are tried against each of them, and can bring a directory to the point
// where an undo is ready. Since the window lives through a whole test, a changed name or index has
// to be put back before the default names are expected again.
class ModeFacts : public TopicFacts {
  protected:
    // The second one stays empty: showing it takes the window away from a directory without adding
    // files to the new plan.
    TempDir registers, elsewhere;

    // Every way the window plans again, each done as a user does it. "Obnoviť" and "Reset" are
    // available only once a field has changed.
    std::vector<std::pair<const char*, std::function<void()>>> plans() {
        auto& f = form();
        return {{"a new directory", [&] { show(elsewhere.path()); }},
                {"a click on the count", [&] { act([&] { f.Label1.click(); }); }},
                {"Vybrať",
                 [&] {
                     // Chooses the extension that is already in use, so the plan is made again for
                     // the same kind of files.
                     act([&] { f.ComboBox1.Text = f.Edit2.Text(); });
                     act([&] { f.Button4.click(); });
                 }},
                {"Obnoviť",
                 [&] {
                     act([&] { f.Edit1.Text = "Iné"; });
                     act([&] { f.Button6.click(); });
                 }},
                {"Reset", [&] {
                     act([&] { f.Edit1.Text = "Iné"; });
                     act([&] { f.Button5.click(); });
                 }}};
    }
    // a.jpg and b.jpg in `d` renamed with their register saved, and the register imported.
    void renameAndImport(const TempDir& d) {
        touchAll(d, {"a.jpg", "b.jpg"});
        show(d.path());
        // Saved before Start, as the register records the plan's pairs. Each call writes the same
        // r.kd2 again, so only the latest directory can be undone from it. The callers need the
        // default name and index 1, which give Obrazok1.JPG and Obrazok2.JPG.
        saveRegister(registers.file("r.kd2"));
        pressStart();
        importRegister(registers.file("r.kd2"));
    }
};

TEST_F(ModeFacts, TheRenameMode) {
    const char* Rename = "Režim RENAME";
    says(Rename, "Zapne sa po každom zostavení plánu: pri zmene adresára alebo zoznamu súborov a tlačidlami "
                 "„Obnoviť“, „Reset“ a „Vybrať“, ktoré zoznam súborov najprv načítajú znova. Stavový riadok "
                 "vtedy ukazuje " +
                     std::string(t::ModeRename));
    says(Rename, "ERROR namiesto RENAME znamená, že plán sa spustiť nedá a „Štart“ zostane nedostupný. Stane "
                 "sa to, keď niektoré nové meno už v adresári existuje (mená sú vypísané v registri;");
    for (auto& [entry, plan] : plans()) {
        SCOPED_TRACE(entry);
        // An earlier entry may have left "Iné" in the field, and then the plan would not meet the
        // existing Obrazok1.JPG.
        act([&] { form().Edit1.Text = t::Edit1.caption; });
        TempDir d;
        touchAll(d, {"a.jpg", "Obrazok1.JPG"});
        show(d.path());
        ASSERT_EQ(form().mode(), Mode::Error);
        EXPECT_FALSE(form().Button3.Enabled());
        EXPECT_EQ(form().RichEdit1.get(ReportHeaderLines), "Obrazok1.JPG");
        // Clears the collision on disk only; the window stays in ERROR until one of the entries
        // plans again. The .png extension also keeps the file out of the new plan.
        renameByHand(d, "Obrazok1.JPG", "z.png");
        plan();
        EXPECT_EQ(form().mode(), Mode::Rename);
        EXPECT_EQ(form().StatusBar1.panel(1)(), t::ModeRename);
    }

    says(Rename,
         "keď bol počiatočný index znížený, aby nepresiahol 9999 (nový plán s ním zostaví „Obnoviť“)");
    touchAll(dir, numbered("f", 10, 14, ".jpg"));
    // Five files this time, so the start is lowered to 9999 - 5 + 1 = 9995. The lowering itself
    // blocks the first plan; the second one finds 9995 in the field and can run.
    act([&] { form().SpinEdit1.setValue(9999); });
    show(dir.path());
    EXPECT_EQ(form().mode(), Mode::Error);
    EXPECT_FALSE(form().Button3.Enabled());
    pressStart();
    EXPECT_EQ(dir.names(), numbered("f", 10, 14, ".jpg"));
    act([&] { form().Button6.click(); });
    EXPECT_EQ(form().mode(), Mode::Rename);
    pressStart();
    EXPECT_EQ(dir.names(), numbered("Obrazok", 9995, 9999, ".JPG"));
    act([&] { form().SpinEdit1.setValue(1); });

    says(Rename, "alebo keď nové meno nemôže byť menom súboru: obsahuje lomku (/)");
    {
        TempDir d;
        d.touch("a.jpg");
        show(d.path());
        // Drops earlier messages, so the count below is that of the one plan with the slash.
        takeTexts();
        act([&] { form().Edit1.Text = "a/b"; });
        act([&] { form().Button6.click(); });
        EXPECT_EQ(form().mode(), Mode::Error);
        EXPECT_FALSE(form().Button3.Enabled());
        EXPECT_EQ(takeTexts().size(), 1u);
        act([&] { form().Edit1.Text = t::Edit1.caption; });
    }

    says(Rename, "Keď sú v adresári súbory s danou príponou, sprístupnia sa tlačidlá „Ulož“ a „Tisk“, a keď "
                 "plán vyjde, aj „Štart“.");
    struct Enabling {
        std::vector<std::string> files;
        bool save, print, start;
    };
    // No file leaves all three buttons disabled and one file enables them. With Obrazok1.JPG
    // already there the plan fails, which takes away Start alone: the register and the print still
    // work.
    for (const Enabling& e : {Enabling{{}, false, false, false}, Enabling{{"a.jpg"}, true, true, true},
                              Enabling{{"a.jpg", "Obrazok1.JPG"}, true, true, false}}) {
        TempDir d;
        touchAll(d, e.files);
        show(d.path());
        EXPECT_EQ(form().Button1.Enabled(), e.save) << e.files.size();
        EXPECT_EQ(form().Button7.Enabled(), e.print) << e.files.size();
        EXPECT_EQ(form().Button3.Enabled(), e.start) << e.files.size();
    }

    says(Rename,
         "Každá zmena mena, indexu či prípony ho znova zneprístupní, kým nový plán nezostaví „Obnoviť“.");
    {
        TempDir d;
        d.touch("a.jpg");
        show(d.path());
        act([&] { form().SpinEdit1.setValue(3); });
        EXPECT_FALSE(form().Button3.Enabled());
        act([&] { form().Button6.click(); });
        EXPECT_TRUE(form().Button3.Enabled());
        act([&] { form().SpinEdit1.setValue(1); });
    }

    says(Rename,
         "Ak je zapnuté Nastavenie → Ukladanie registra a register ste od posledného plánu neuložili, "
         "„Štart“ sa pred premenovaním opýta „" +
             std::string(t::SaveOldNamesQuestion) + "“.");
    says(Rename, "Keď odpoviete Áno, uložíte register");
    says(Rename, "keď ukladanie zrušíte, nepremenuje sa nič a ďalší „Štart“ sa opýta znova.");
    choose(form().Zapnut2);
    struct Offer {
        bool savedBefore, answer;
        // The answer to the save dialog; without a value the dialog is cancelled.
        std::optional<std::string> file;
        bool asked;
    };
    // Yes with a file saves and renames; a register saved since the plan means no question; Yes
    // with a cancelled dialog renames nothing.
    for (const Offer& o :
         {Offer{false, true, registers.file("yes.kd2"), true},
          Offer{true, true, registers.file("before.kd2"), false}, Offer{false, true, std::nullopt, true}}) {
        TempDir d;
        d.touch("a.jpg");
        show(d.path());
        // Only the second case gets here, and it has a file, so the optional may be read without a
        // check.
        if (o.savedBefore) saveRegister(*o.file);
        takeTexts();
        dialogs.confirmAnswers = {o.answer};
        dialogs.fileAnswers = {o.file};
        pressStart();
        EXPECT_EQ(takeTexts(),
                  o.asked ? std::vector<std::string>{t::SaveOldNamesQuestion} : std::vector<std::string>{});
        if (o.file) {
            EXPECT_THAT(d.names(), ElementsAre("Obrazok1.JPG"));
            EXPECT_NE(readFile(*o.file).find("a.jpg"), std::string::npos);
        } else {
            EXPECT_THAT(d.names(), ElementsAre("a.jpg"));
            // Answering No is enough here, since the check is only that the question comes again
            // after the cancelled save.
            dialogs.confirmAnswers = {false};
            pressStart();
            EXPECT_EQ(takeTexts(), std::vector<std::string>{t::SaveOldNamesQuestion});
        }
    }
    // The cancelled case must not have left a file behind, so just the two saved registers are
    // there.
    EXPECT_THAT(registers.names(), ElementsAre("before.kd2", "yes.kd2"));
}

TEST_F(ModeFacts, TheUndoMode) {
    const char* Undo = "Režim UNDO";
    auto& f = form();
    says(Undo, "Vráti sa len jeden krok: premenovanie zapísané v načítanom registri.");
    touchAll(dir, {"a.jpg", "b.jpg"});
    show(dir.path());
    pressStart();
    // The list still shows the old names until it is read again.
    act([&] { f.Label1.click(); });
    act([&] { f.Edit1.Text = "Leto"; });
    act([&] { f.Button6.click(); });
    // The register is taken from the second plan only. Undoing it leads from Leto back to Obrazok,
    // not on to a.jpg and b.jpg, which is the single step the help speaks of.
    saveRegister(registers.file("leto.kd2"));
    pressStart();
    ASSERT_THAT(dir.names(), ElementsAre("Leto1.JPG", "Leto2.JPG"));
    importRegister(registers.file("leto.kd2"));
    pressStart();
    EXPECT_THAT(dir.names(), ElementsAre("Obrazok1.JPG", "Obrazok2.JPG"));

    says(Undo,
         "Program overí, že každý súbor registra je v adresári registra pod novým menom. Ak sú všetky na "
         "mieste, stavový riadok ukáže " +
             std::string(t::ModeUndo) + " a „Štart“ premenuje súbory späť.");
    act([&] { f.Edit1.Text = t::Edit1.caption; });
    TempDir photos;
    renameAndImport(photos);
    EXPECT_EQ(f.StatusBar1.panel(1)(), t::ModeUndo);
    // Showing another directory ends UNDO, and the second import brings it back. Start then works
    // in the register's directory although a different one is shown.
    show(elsewhere.path());
    importRegister(registers.file("r.kd2"));
    ASSERT_EQ(f.mode(), Mode::Undo);
    pressStart();
    EXPECT_THAT(photos.names(), ElementsAre("a.jpg", "b.jpg"));

    says(Undo,
         "Stačí, aby jediný súbor chýbal alebo mal iné meno (na bežnom disku aj len iné veľké či malé "
         "písmená; pamäťová karta ich nerozlišuje), a kontrola sa zastaví s hlásením, nič sa nepremenuje a "
         "program zostaví nový plán pre zobrazený adresár.");
    for (const char* other : {"obrazok2.jpg", "Hand.jpg"}) {
        TempDir d;
        renameAndImport(d);
        // Leaves the first import's UNDO mode and gives the failed import a different shown
        // directory to plan for, which the first line of the view then proves.
        show(elsewhere.path());
        renameByHand(d, "Obrazok2.JPG", other);
        takeTexts();
        importRegister(registers.file("r.kd2"));
        EXPECT_THAT(takeTexts(), ElementsAre(t::fileNotFound(d.file("Obrazok2.JPG")))) << other;
        EXPECT_NE(f.mode(), Mode::Undo);
        EXPECT_EQ(view()[0], elsewhere.path());
        // Pressed after the failed check: the files in the register's directory must not move,
        // including Obrazok1.JPG, which was still in its place.
        pressStart();
        EXPECT_THAT(d.names(), ::testing::UnorderedElementsAre("Obrazok1.JPG", other));
    }

    says(Undo, "Ak sa premenovanie prerušilo v polovici (pád programu, výpadok prúdu), „Načítaj“ to oznámi a "
               "ponúkne vrátiť už premenovaným súborom staré mená; riadky registra potom ukážu OK, ERR alebo "
               "ALREADY");
    {
        TempDir d;
        renameAndImport(d);
        show(elsewhere.path());
        renameByHand(d, "Obrazok2.JPG", "b.jpg"); // as a run cut off after its first pair leaves it
        takeTexts();
        dialogs.confirmAnswers = {true};
        importRegister(registers.file("r.kd2"));
        // One of the two files still has its new name. Yes undoes it during the import itself,
        // with no press of Start, and b.jpg is reported as ALREADY because it had its old name
        // before.
        EXPECT_THAT(takeTexts(), ElementsAre(t::cutOffQuestion(1, 2)));
        EXPECT_THAT(d.names(), ElementsAre("a.jpg", "b.jpg"));
        EXPECT_EQ(view()[1], "Obrazok1.JPG undo a.jpg OK");
        EXPECT_EQ(view()[2], "Obrazok2.JPG undo b.jpg ALREADY");
    }

    says(Undo,
         "Režim UNDO skončí každým novým plánom: zmenou adresára, výberom iného súboru v zozname, kliknutím "
         "na počet súborov alebo tlačidlom „Vybrať“, a po zmene mena, indexu či prípony aj tlačidlom "
         "„Obnoviť“ alebo „Reset“.");
    for (auto& [entry, plan] : plans()) {
        SCOPED_TRACE(entry);
        // Puts the default name back for the register, and makes "Iné" a real change again for the
        // entries that need one.
        act([&] { f.Edit1.Text = t::Edit1.caption; });
        TempDir d;
        renameAndImport(d);
        ASSERT_EQ(f.mode(), Mode::Undo);
        plan();
        // RENAME, or ERROR where the plan finds the files' own new names taken.
        EXPECT_NE(f.mode(), Mode::Undo);
        EXPECT_NE(f.StatusBar1.panel(1)(), t::ModeUndo);
    }
    {
        TempDir d;
        renameAndImport(d);
        ASSERT_EQ(f.mode(), Mode::Undo);
        // Picking a file in the list is a further way to plan that plans() does not have. The
        // check comes first because the second entry is selected next.
        ASSERT_GE(f.FileListBox1.items().size(), 2u);
        act([&] { f.FileListBox1.select(1); });
        EXPECT_NE(f.mode(), Mode::Undo);
    }
}

TEST_F(ModeFacts, AfterAnImportObnovitAndResetWaitForAChangedField) {
    renameAndImport(dir);
    ASSERT_EQ(form().mode(), Mode::Undo);
    says("Režim UNDO", "a po zmene mena, indexu či prípony aj tlačidlom „Obnoviť“ alebo „Reset“");
    // Importing changes no field, so these two stay disabled; that is why their entries in plans()
    // change the name before the click, while Vybrať can be used straight away.
    EXPECT_FALSE(form().Button6.Enabled());
    EXPECT_FALSE(form().Button5.Enabled());
    EXPECT_TRUE(form().Button4.Enabled());
}

} // namespace
} // namespace kd2::test
