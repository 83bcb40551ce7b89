// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "help/topic_facts.h"
#include "support/exfat_fixture.h"

namespace kd2::test {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::EndsWith;

// Acts out the topic on how new names are formed: base name, index, extension, index width and
// limit, sort order and name collisions. The tests quote a sentence of the topic, set the window's
// fields, show a directory and compare the planned or real names. One window serves the whole
// first test, so a field changed for one section keeps its value and is put back before a section
// that needs the default. The last test repeats the case-only rename on an exFAT mount, where the
// outcome differs.
const char* Mask = "Protokol";
namespace t = main_window_texts;

// A new name's index alone: Obrazok07.JPG gives 07.
std::string indexOf(const std::string& newName) {
    // 7 is the length of "Obrazok" and 4 that of ".JPG": for Obrazok07.JPG, 13 - 7 - 4 leaves two
    // digits. It fits only names with that base and a three-letter extension.
    return newName.substr(7, newName.size() - 7 - 4);
}

TEST_F(TopicFacts, TheMask) {
    says(Mask, "základné meno + index + bodka + prípona");
    // The defaults are read from the fields themselves, so these checks must come before anything
    // below changes a field.
    says(Mask, "„" + std::string(t::NameCaption) + "“ (na začiatku " + form().Edit1.Text() + ")");
    says(Mask, "„" + std::string(t::IndexCaption) + "“ (na začiatku " + form().SpinEdit1.Text() + ")");
    says(Mask, "„" + std::string(t::ExtensionCaption) + "“ (na začiatku " + form().Edit2.Text() + ")");
    dir.touch("a.jpg");
    show(dir.path());
    EXPECT_THAT(newNames(),
                ElementsAre(form().Edit1.Text() + form().SpinEdit1.Text() + "." + form().Edit2.Text()));

    says(Mask, "bez ohľadu na veľké a malé písmená; nové meno dostane príponu presne tak, ako je napísaná");
    TempDir mixed;
    touchAll(mixed, {"a.JPG", "b.jpg", "c.Jpg", "d.png"});
    // Typing the extension in lower case shows both halves of the sentence: a.JPG and c.Jpg are
    // still found, and their new names end in .jpg as typed.
    act([&] { form().Edit2.Text = "jpg"; });
    show(mixed.path());
    EXPECT_THAT(oldNames(), ElementsAre("a.JPG", "b.jpg", "c.Jpg"));
    EXPECT_THAT(newNames(), Each(EndsWith(".jpg")));
    // Later sections expect names ending in .JPG.
    act([&] { form().Edit2.Text = "JPG"; });

    // The example, and the width of the index.
    struct Width {
        int files;
        const char* words; // before the first and the last index
    };
    for (Width w : {Width{9, "Deväť súborov od 1 dostane jednu číslicu ("}, Width{12, "dvanásť dve ("},
                    Width{150, "stopäťdesiat tri ("}}) {
        TempDir d;
        // Numbering from 1000 keeps the old names equally long, so sorting by character equals
        // sorting by number. For 12 files the range is 1000 to 1011.
        touchAll(d, numbered("f", 1000, 999 + w.files, ".jpg"));
        show(d.path());
        auto names = newNames();
        ASSERT_EQ(names.size(), std::size_t(w.files));
        std::string first = names.front(), last = names.back();
        // The topic spells out whole names without extension for nine files, Obrazok1 to Obrazok9,
        // but only the indices for the larger counts, such as 01 to 12. The index is as wide as
        // the last one.
        if (w.files == 9)
            says(Mask, w.words + first.substr(0, first.size() - 4) + " až " +
                           last.substr(0, last.size() - 4) + ")");
        else
            says(Mask, w.words + indexOf(first) + " až " + indexOf(last) + ")");
        if (w.files == 12) says(Mask, "dostane mená " + names[0] + ", " + names[1] + " až " + last);
    }

    says(Mask, "Najväčší index je 9999. Keby mal posledný súbor dostať väčší index, program zníži počiatočný "
               "index tak, aby posledný súbor dostal práve 9999");
    // The message for 0 ends in that digit. Dropping it leaves the fixed wording, which the topic
    // continues with an ellipsis.
    std::string lowered = t::indexLowered(0);
    lowered.pop_back();
    says(Mask, "ohlási „" + lowered + "…“ s novou hodnotou a v stavovom riadku ukáže ERROR");
    TempDir ten;
    touchAll(ten, numbered("f", 10, 19, ".jpg"));
    // Ten files from 9995 would end at 10004, five over the limit, so the start is lowered by five
    // to 9990 and the last file gets 9999.
    act([&] { form().SpinEdit1.setValue(9995); });
    show(ten.path());
    EXPECT_EQ(takeTexts(), std::vector<std::string>{t::indexLowered(9990)});
    EXPECT_EQ(form().StatusBar1.panel(1)(), t::ModeError);
    EXPECT_EQ(newNames().back(), "Obrazok9999.JPG");
    says(Mask, "Premenovať sa dá až podľa nového plánu s touto hodnotou (tlačidlo „" +
                   form().Button6.Caption() + "“)");
    // The lowered plan is in the ERROR state and a press must change nothing. Button6 then plans
    // again from 9990, which fits, and the next press renames.
    pressStart();
    EXPECT_EQ(ten.names(), numbered("f", 10, 19, ".jpg"));
    act([&] { form().Button6.click(); });
    pressStart();
    EXPECT_EQ(ten.names(), numbered("Obrazok", 9990, 9999, ".JPG"));
    // The index stays in the field when the directory changes, so it goes back to 1 for the
    // sections below.
    act([&] { form().SpinEdit1.setValue(1); });

    says(Mask, "podľa mien, znak po znaku a bez ohľadu na veľké a malé písmená. Číslice sú pred písmenami, "
               "IMG_10.JPG je pred IMG_9.JPG a písmená s diakritikou sú až za z.");
    TempDir order;
    // IMG_10 comes before IMG_9 because the first differing characters are 1 and 9. The names mix
    // upper and lower case to show that case has no influence, and č lies beyond z.
    touchAll(order, {"čaj.jpg", "Zima.jpg", "IMG_9.JPG", "a.jpg", "IMG_10.JPG", "B.jpg", "1.jpg"});
    show(order.path());
    EXPECT_EQ(oldNames(), form().FileListBox1.items());
    EXPECT_THAT(oldNames(),
                ElementsAre("1.jpg", "a.jpg", "B.jpg", "IMG_10.JPG", "IMG_9.JPG", "Zima.jpg", "čaj.jpg"));

    says(Mask, "ukáže v registri mená týchto súborov, v stavovom riadku ERROR a tlačidlo „" +
                   form().Button3.Caption() + "“ zostane nedostupné");
    TempDir taken;
    touchAll(taken, {"a.jpg", "b.jpg", "Obrazok2.JPG"});
    show(taken.path());
    // ReportHeaderLines is the index of the first line below the report's heading, where the taken
    // names start.
    EXPECT_EQ(form().RichEdit1.get(ReportHeaderLines), "Obrazok2.JPG");
    EXPECT_EQ(form().StatusBar1.panel(1)(), t::ModeError);
    EXPECT_FALSE(form().Button3.Enabled());

    says(Mask, "Na bežnom disku Linuxu sa nič nemení.");
    TempDir disk;
    disk.touch("obrazok1.jpg");
    // With the extension in lower case the new name Obrazok1.jpg differs from the old one only in
    // its first letter. On a case-sensitive disk that is a free name.
    act([&] { form().Edit2.Text = "jpg"; });
    show(disk.path());
    EXPECT_EQ(form().mode(), Mode::Rename);
    pressStart();
    EXPECT_THAT(disk.names(), ElementsAre("Obrazok1.jpg"));
}

// The same name on a camera card, which takes obrazok1.jpg and Obrazok1.jpg for one name.
class CardTopicFacts : public ExfatTest {};

TEST_F(CardTopicFacts, TheMaskOnACard) {
    says(Mask, "na karte potom za duplicitné považuje aj nové meno, ktoré sa od existujúceho "
               "súboru líši len veľkosťou písmen, aj keď je to staré meno toho istého súboru "
               "(obrazok1.jpg na Obrazok1.jpg)");
    // This fixture provides the card, not a window, so the test sets up its own support folder,
    // dialogs and program. They are declared before app and so outlive it.
    TempDir home;
    installSupportFiles({home.path()});
    writeFile(file("obrazok1.jpg"), "photo");
    ScriptedDialogs dialogs;
    Application app{dialogs, SupportFiles{home.path()}};
    TForm1& f = app.form1;
    f.dispatch([&] { f.Timer1.tick(); });
    // The extension is set before the directory is chosen, so the plan made for the card already
    // uses jpg.
    f.dispatch([&] { f.Edit2.Text = "jpg"; });
    f.dispatch([&] { f.DirectoryListBox1.setDirectory(mountPoint); });
    EXPECT_EQ(f.mode(), Mode::Error);
    EXPECT_FALSE(f.Button3.Enabled());
    // The report gives the planned spelling, not the obrazok1.jpg that is on the card.
    EXPECT_EQ(f.RichEdit1.get(ReportHeaderLines), "Obrazok1.jpg");
}

} // namespace
} // namespace kd2::test
