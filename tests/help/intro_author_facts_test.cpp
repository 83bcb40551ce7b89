// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "cli/tool.h"
#include "help/topic_facts.h"
#include "help/window_texts.h"

namespace kd2::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Holds the help's introduction and author topics against the running program. Each claim is first
// quoted from the topic and then made true with real files in temporary directories, the main
// window's buttons, the command line tool or the source tree's own files. The claims of one test
// share one window, so most of them show a fresh directory before the next press of Start.
// Registers are saved from a plan before it runs, and importing one afterwards prepares the way
// back.
TEST_F(TopicFacts, TheIntroduction) {
    const char* Intro = "Úvod";
    says(Intro, "premenuje naraz všetky súbory s jednou príponou v jednom adresári");
    touchAll(dir, {"a.JPG", "b.jpg", "c.png"});
    dir.mkdir("vnútri");
    dir.touch("vnútri/d.jpg");
    show(dir.path());
    pressStart();
    EXPECT_THAT(dir.names(), ElementsAre("Obrazok1.JPG", "Obrazok2.JPG", "c.png", "vnútri"));
    // A touched file holds its own name as its text, so the content still tells which file it was
    // after the renaming: b.jpg became the second one. The same trick shows below that an existing
    // file was not overwritten.
    EXPECT_EQ(readFile(dir.file("Obrazok2.JPG")), "b.jpg");
    EXPECT_EQ(readFile(dir.file("vnútri/d.jpg")), "vnútri/d.jpg");

    says(Intro, "Dlhé mená súborov aj mená s diakritikou sú podporované.");
    TempDir holiday;
    // Comes to 248 bytes in UTF-8, close to the 255 that common Linux file systems allow for one
    // name, with accented letters both before and after the filler.
    const std::string longName = "Dovolenka v Tatrách – " + std::string(200, 'x') + " ľščťžýáíé.jpg";
    holiday.touch(longName);
    show(holiday.path());
    pressStart();
    EXPECT_THAT(holiday.names(), ElementsAre("Obrazok1.JPG"));
    EXPECT_EQ(readFile(holiday.file("Obrazok1.JPG")), longName);

    says(Intro, "Plán, v ktorom by sa nové meno zhodovalo s menom existujúceho súboru, odmietne, takže "
                "žiadny súbor sa neprepíše.");
    TempDir taken;
    touchAll(taken, {"a.jpg", "b.jpg", "Obrazok2.JPG"});
    show(taken.path());
    EXPECT_FALSE(form().Button3.Enabled());
    // Pressed although the button is disabled: the names and the content below must stay as they
    // were.
    pressStart();
    EXPECT_THAT(taken.names(), ElementsAre("Obrazok2.JPG", "a.jpg", "b.jpg"));
    EXPECT_EQ(readFile(taken.file("Obrazok2.JPG")), "Obrazok2.JPG");

    says(Intro, "Register sa dá uložiť do súboru a premenovanie ním neskôr vrátiť späť.");
    TempDir photos, registers;
    touchAll(photos, {"x.jpg", "y.jpg"});
    show(photos.path());
    // Saved before the run, because the register takes its old and new names from the current
    // plan. After the import the same button runs those pairs backwards.
    saveRegister(registers.file("r.kd2"));
    pressStart();
    ASSERT_THAT(photos.names(), ElementsAre("Obrazok1.JPG", "Obrazok2.JPG"));
    importRegister(registers.file("r.kd2"));
    pressStart();
    EXPECT_THAT(photos.names(), ElementsAre("x.jpg", "y.jpg"));

    says(Intro, "z príkazového riadka (kodrava2 plan, run a undo)");
    ToolResult help = runTool({"--help"}, home.path(), startDir.path());
    ASSERT_EQ(help.status, 0);
    for (const char* verb : {"plan", "run", "undo"})
        EXPECT_THAT(help.out, HasSubstr(std::string("\n  ") + verb + " ")) << verb;

    says(Intro, "zo správcu súborov Dolphin alebo Nemo: v ponuke adresára vyberte položku Premenovať v "
                "Kodrava 2.");
    const std::string sources = KODRAVA_SOURCE_DIR;
    for (const char* entry : {"/data/file-managers/dolphin-service-menu.desktop.in",
                              "/data/file-managers/nemo-action.nemo_action.in"})
        EXPECT_THAT(readFile(sources + entry), HasSubstr("\nName[sk]=Premenovať v Kodrava 2\n")) << entry;
    says(Intro, "Z príkazového riadka ho otvorí príkaz kodrava2 ADRESÁR.");
    ToolResult opened = runTool({photos.path()}, home.path(), startDir.path(),
                                {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="});
    // Without a display it is the window's own start that says it cannot open.
    EXPECT_THAT(opened.err, HasSubstr("no display to open the window on"));
}

TEST_F(TopicFacts, TheAuthor) {
    const char* Author = "Autor";
    // The contact lines are the about window's own.
    namespace about = about_window_texts;
    says(Author, about::StaticText5);
    says(Author, about::StaticText6);
    const std::string phoneAndMail = about::StaticText7;
    const auto comma = phoneAndMail.find(", ");
    // Stops here because the lines below calculate with the position: npos + 2 wraps round to 1,
    // and the mail address would become nearly the whole string.
    ASSERT_NE(comma, std::string::npos);
    says(Author, "tel.: " + phoneAndMail.substr(0, comma));
    says(Author, "e-mail: " + phoneAndMail.substr(comma + 2));

    // The licence is the one the package and the sources state.
    says(Author, "GNU General Public License, verzie 2 alebo (podľa vašej voľby) ktorejkoľvek neskoršej");
    const std::string sources = KODRAVA_SOURCE_DIR;
    EXPECT_THAT(readFile(sources + "/data/package/copyright"), HasSubstr("\nLicense: GPL-2+\n"));
    EXPECT_THAT(readFile(sources + "/COPYING"),
                HasSubstr("GNU GENERAL PUBLIC LICENSE\n                       Version 2"));
    says(Author, "v zdrojových súboroch programu v súbore COPYING");

    says(Author, "registre prvej verzie (.reg) vie stále načítať");
    touchAll(dir, {"a.jpg"});
    show(dir.path());
    saveRegister(dir.file("stary.reg"));
    pressStart();
    importRegister(dir.file("stary.reg"));
    EXPECT_EQ(form().mode(), Mode::Undo);
    // The last dialog shown is the import's, so this checks that opening a register offers the
    // .reg files as well.
    EXPECT_THAT(dialogs.shown.back().options.filter, HasSubstr("|*.reg|"));

    says(Author, "nastavenia, ktoré si program pamätá medzi spusteniami");
    choose(form().Zapnut2);
    ScriptedDialogs later;
    // A second window on the support files the environment names, while the first still exists: it
    // can know the choice only if the click above already stored it. Its start is completed by the
    // timer's tick, so the menu items are read after that.
    Application again(later, SupportFiles::fromEnvironment(), startDir.path());
    again.form1.dispatch([&] { again.form1.Timer1.tick(); });
    EXPECT_TRUE(again.form1.Zapnut2.Checked());
    EXPECT_FALSE(again.form1.Vypnut2.Checked());
}

} // namespace
} // namespace kd2::test
