// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "help/topic_facts.h"
#include "help/window_texts.h"

namespace kd2::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Checks the printing topic against the main window and the help window, with a recording printer
// that keeps each job's title and text. The test goes from printing forbidden to allowed and back,
// and the count of recorded jobs runs through it, so a refused print shows as a count that did not
// grow.
const char* Printing = "Tisk";
namespace t = main_window_texts;

TEST_F(TopicFacts, ThePrinting) {
    auto& f = form();
    says(Printing, "Tlač sa povoľuje a zakazuje v ponuke Nastavenie → Tlač (" + f.Povolen1.Caption + ", " +
                       f.Zakzan1.Caption + "). Keď je zakázaná, program namiesto tlače ohlási „" +
                       t::NotAllowed + "“.");
    touchAll(dir, {"a.jpg", "b.jpg"});
    show(dir.path());
    // Printing is forbidden from the start here; the refusal below depends on that.
    ASSERT_TRUE(f.Zakzan1.Checked());
    act([&] { f.Button7.click(); });
    EXPECT_THAT(takeTexts(), ElementsAre(t::NotAllowed));
    EXPECT_THAT(printer.jobs, IsEmpty());

    says(Printing, "Tlačidlo „" + f.Button7.Caption() +
                       "“ vpravo od registra vytlačí celý register ako jednu "
                       "úlohu s názvom " +
                       t::PrintJob + ", na toľko strán, koľko treba, bez ďalšej otázky.");
    choose(f.Povolen1);
    takeTexts();
    // The same click as before now prints; only the menu choice in between differs.
    act([&] { f.Button7.click(); });
    // No dialog may have come up by now, which covers the topic's promise that nothing more is
    // asked.
    EXPECT_THAT(dialogs.shown, IsEmpty());
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0].title, t::PrintJob);
    // One job carries the directory on the first line and then one line for each pair of names.
    EXPECT_EQ(printer.jobs[0].text, dir.path() + "\na.jpg >>> Obrazok1.JPG\nb.jpg >>> Obrazok2.JPG");

    says(Printing, "Kým je register prázdny (v adresári nie sú súbory s danou príponou), tlačidlo je "
                   "nedostupné.");
    TempDir empty;
    // The file's extension does not match the one in force, so the directory is not empty but the
    // register is.
    empty.touch("a.png");
    show(empty.path());
    EXPECT_FALSE(f.Button7.Enabled());

    says(Printing, "Tlačiareň vyberiete v ponuke Nastavenie → " + singleSpaced(f.Tlaiare1.Caption) +
                       "; výber "
                       "platí, kým program beží.");
    // Compared after the printer has been chosen: the choice must leave the settings file as it
    // was, since it holds only while the program runs.
    const std::string settings = readFile(f.support.settingsPath());
    choose(f.Tlaiare1);
    EXPECT_EQ(printer.setUps, 1);
    EXPECT_EQ(readFile(f.support.settingsPath()), settings);

    says(Printing, "Tlačidlo „" + std::string(help_window_texts::Button2.caption) +
                       "“ v tomto okne rovnako vytlačí práve zobrazenú tému nápovedy.");
    TForm4& help = app->form4;
    // Topic 8 serves as the sample; its print title and text are looked up by the same index
    // below.
    help.topics[8].label.click();
    help.Button2Click(printer, dialogs);
    ASSERT_EQ(printer.jobs.size(), 2u);
    EXPECT_EQ(printer.jobs[1].title, helpTopics[8].printTitle);
    EXPECT_EQ(printer.jobs[1].text, helpText(8));
    choose(f.Zakzan1);
    // Throws away the texts gathered so far, so the check below sees only what the help window
    // reports.
    takeTexts();
    help.Button2Click(printer, dialogs);
    EXPECT_THAT(takeTexts(), ElementsAre(help_window_texts::NotAllowed));
    // Still the two earlier jobs: the refusal gave a message and printed nothing.
    EXPECT_EQ(printer.jobs.size(), 2u);
}

} // namespace
} // namespace kd2::test
