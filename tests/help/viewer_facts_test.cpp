// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "help/topic_facts.h"

#include <cctype>

namespace kd2::test {
namespace {

using ::testing::ElementsAre;

// Checks the image viewer's topic against the viewer window's model. Each sentence is demanded
// with says() and then acted out on the controls, while drawn() and area() tell where the picture
// lands and how large its surface is. The options keep their state from one section to the next,
// and what switching one off does depends on the other, so the order of the clicks is part of what
// is tested.
const char* Viewer = "Prehliadač obrázkov";

class ViewerFacts : public TopicFacts {
  protected:
    // A directory here; it hides the base class's member of the same name, the picture loader,
    // which devices() still hands to the application.
    TempDir pictures;
    TForm5& viewer() { return app->form5; }
    void click(CheckBox& box) {
        act([&] { box.click(); });
    }
    // Lists the viewer's directory again and shows its first picture.
    void showFirst() {
        // Listing again first makes the selection load the picture anew, even when it is already
        // the one shown.
        act([&] { viewer().FileListBox1.refresh(); });
        act([&] { viewer().FileListBox1.select(0); });
    }
    Area drawn() { return viewer().Image1.drawRect(); }
    // The surface of the image control itself, which can be larger or smaller than the picture
    // drawn on it.
    Area area() { return {0, 0, viewer().Image1.width(), viewer().Image1.height()}; }
    // The option panels are lowered exactly while their options are on.
    void panelsFollowTheOptions() {
        auto& v = viewer();
        // Panels and boxes are not numbered alike: panel 1 belongs to CheckBox2 and panel 2 to
        // CheckBox1.
        EXPECT_EQ(v.StatusBar1.Lowered[1](), v.CheckBox2.Checked());
        EXPECT_EQ(v.StatusBar1.Lowered[2](), v.CheckBox1.Checked());
        EXPECT_EQ(v.StatusBar1.Lowered[3](), v.CheckBox3.Checked());
    }
};

const Area Box{0, 0, ScrollBox::Width, ScrollBox::Height};
// The size comes from the name 1000x800.jpg, which the loader reads instead of the contents.
const Area Natural{0, 0, 1000, 800};

TEST_F(ViewerFacts, TheImageViewer) {
    auto& f = form();
    auto& v = viewer();
    says(Viewer, "Prehliadač otvorí ponuka Prehliadač → " + f.Obrzky1.Caption + " alebo tlačidlo " +
                     f.BitBtn5.Hint + " v hornej lište hlavného okna.");
    choose(f.Obrzky1);
    act([&] { f.BitBtn5.click(); });
    EXPECT_THAT(opened, ElementsAre("viewer", "viewer"));

    // Every format the extension box offers is named.
    const std::string topic = topicText(Viewer);
    for (const std::string& extension : v.ComboBox1.Items) {
        // An empty entry names no format, so there is nothing to look for in the topic.
        if (extension.empty()) continue;
        std::string lower;
        for (char c : extension)
            lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        // The topic may give a format as the first or last extension in brackets, or as a word
        // followed by a blank or a full stop. The surrounding characters keep a short extension
        // from being found inside a longer one.
        EXPECT_TRUE(topic.find("(." + lower) != std::string::npos ||
                    topic.find(" ." + lower + ")") != std::string::npos ||
                    topic.find(" " + extension + " ") != std::string::npos ||
                    topic.find(" " + extension + ".") != std::string::npos)
            << extension;
    }

    says(Viewer, "do poľa „" + v.StaticText1.Caption() +
                     "“ napíšte alebo vyberte príponu a v zozname kliknite "
                     "na súbor; obrázok sa zobrazí vpravo.");
    says(Viewer, "Stavový riadok ukazuje adresár prehliadača od prvej zmeny adresára");
    touchAll(pictures, {"1000x800.jpg", "40x30.bmp"});
    // Choosing the menu item only noted a name, so the window's own show handler is called
    // directly.
    act([&] { v.FormShow(); });
    // Empty although the window has been shown: the panel fills only with the first change of
    // directory.
    EXPECT_EQ(v.StatusBar1.panel(0)(), "");
    act([&] { v.DirectoryListBox1.setDirectory(pictures.path()); });
    EXPECT_EQ(v.StatusBar1.panel(0)(), viewer_texts::directoryPanel(pictures.path()));
    act([&] { v.ComboBox1.Text = "bmp"; });
    EXPECT_THAT(v.FileListBox1.items(), ElementsAre("40x30.bmp"));
    act([&] { v.FileListBox1.select(0); });
    EXPECT_EQ(v.Image1.source(), "40x30.bmp");
    // Undoes the typed "bmp", so that 1000x800.jpg is listed again and comes first.
    act([&] { v.ComboBox1.choose(0); });
    showFirst();
    EXPECT_EQ(v.Image1.source(), "1000x800.jpg");

    says(Viewer, "Auto Zoom – obrázok sa roztiahne na celú plochu (pomer strán sa nezachová).");
    says(Viewer, "Ak sú obe voľby zapnuté už od spustenia programu, obrázok je roztiahnutý");
    // The sections below start from both options on; with other defaults their clicks would switch
    // the wrong way.
    ASSERT_TRUE(v.CheckBox1.Checked() && v.CheckBox2.Checked());
    EXPECT_EQ(drawn(), Box);
    EXPECT_FALSE(v.ScrollBox1.scrolls(v.Image1));
    panelsFollowTheOptions();

    says(Viewer, "Bez neho sa ukáže v skutočnej veľkosti od ľavého horného rohu: ak bola zapnutá voľba "
                 "Centrovať, plocha ostane veľká ako celé pole i s jeho okrajom, posuvníky ju posunú len o "
                 "niekoľko bodov a väčší obrázok sa oreže;");
    // Auto Zoom goes off while CheckBox2 was still on: the surface keeps the box's size and the
    // 1000x800 picture is cut off by it.
    click(v.CheckBox1);
    EXPECT_EQ(area(), Box);
    EXPECT_EQ(drawn(), Natural);
    EXPECT_TRUE(v.ScrollBox1.scrolls(v.Image1)) << "the area is the box's outer size, past its border";
    panelsFollowTheOptions();

    says(Viewer, "Centrovať – dostupná len so zapnutým Auto Zoom");
    EXPECT_FALSE(v.CheckBox2.Enabled());
    // The box is disabled now, and a click must not bring the option on.
    click(v.CheckBox2);
    EXPECT_FALSE(v.CheckBox2.Checked());

    says(Viewer, "inak sa plocha prispôsobí obrázku a veľký obrázok sa dá posúvať posuvníkmi.");
    // The same switch, on and off again, but this time with CheckBox2 off. Now the surface takes
    // the picture's own size, 1000x800, and can be scrolled over.
    click(v.CheckBox1);
    EXPECT_EQ(drawn(), Box);
    click(v.CheckBox1);
    EXPECT_EQ(area(), Natural);
    EXPECT_EQ(drawn(), Natural);
    EXPECT_TRUE(v.ScrollBox1.scrolls(v.Image1));

    says(Viewer,
         "jej zapnutím dostane obrázok skutočnú veľkosť, vypnutím sa znova roztiahne na celú plochu.");
    click(v.CheckBox1);
    click(v.CheckBox2);
    // Only the size is held here, since the topic says nothing at this point about where the
    // centred picture stands.
    EXPECT_EQ(drawn().width, 1000);
    EXPECT_EQ(drawn().height, 800);
    panelsFollowTheOptions();
    click(v.CheckBox2);
    EXPECT_EQ(drawn(), Box);

    says(Viewer, "Speed load – veľký obrázok sa kreslí postupne, ako sa načítava.");
    // The loader reports each picture in two halves, so one gradual load adds exactly two.
    int bands = 0;
    Subscription counting = v.Image1.onBand([&] { ++bands; });
    showFirst();
    EXPECT_EQ(bands, 2);
    click(v.CheckBox3);
    panelsFollowTheOptions();
    showFirst();
    // Still the two from before: with the option off, the second load drew no bands.
    EXPECT_EQ(bands, 2);

    says(Viewer, "Voľby sa uložia do nastavení pri zatvorení okna.");
    says(Viewer, "Okno zatvorí tlačidlo „" + v.Button1.Caption() + "“ alebo krížik v rohu.");
    const std::string settings = readFile(f.support.settingsPath());
    // Two clicks leave the option as it was, and neither may write the settings file.
    click(v.CheckBox3);
    click(v.CheckBox3);
    EXPECT_EQ(readFile(f.support.settingsPath()), settings);
    act([&] { v.Button1.click(); });
    EXPECT_FALSE(v.Visible());
    // Options such as CheckBox3 now differ from those at the start, so the file must change once
    // the window closes.
    EXPECT_NE(readFile(f.support.settingsPath()), settings);

    says(Viewer,
         "\n" + v.Button2.Caption() +
             "\nTlačidlo odovzdá adresár prehliadača hlavnému oknu ako pracovný "
             "adresár; hlavné okno hneď zostaví nový plán pre jeho súbory. Prehliadač zostane otvorený.");
    // The window was closed above and has to be visible again for the last check to show that the
    // button leaves it open.
    act([&] { v.FormShow(); });
    act([&] { v.Button2.click(); });
    EXPECT_EQ(f.workingDirectory(), pictures.path());
    // The directory also holds 40x30.bmp; the plan takes up only the file with the main window's
    // extension.
    EXPECT_THAT(oldNames(), ElementsAre("1000x800.jpg"));
    EXPECT_TRUE(v.Visible());
}

} // namespace
} // namespace kd2::test
