// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "help/topic_facts.h"
#include "player/time_text.h"

#include <algorithm>

namespace kd2::test {
namespace {

using ::testing::ElementsAre;

// Checks the player topic of the help sentence by sentence against the player window's model. A
// sentence is first demanded with says(), built from the live captions, and the calls after it
// make the window do what the sentence claims. The test is one long session: the recording, the
// slider position, the two options and the window's visibility carry over from step to step, so
// steps cannot be reordered freely. Time moves only through playFor(), which feeds the scripted
// sound card and then ticks the position timer.
const char* Player = "Prehrávač WAV";

class PlayerFacts : public TopicFacts {
  protected:
    // Holds the recordings, and later a picture as well, because the player's directory is handed
    // to the main window near the end of the test.
    TempDir recordings;
    TForm6& player() { return app->form6; }
    void press(Button& button) {
        act([&] { button.click(); });
    }
    // Selects `name` in the player's list and presses "Vyber zo zoznamu >".
    void pick(const std::string& name) {
        auto& p = player();
        act([&] { p.DirectoryListBox1.setDirectory(recordings.path()); });
        const auto& items = p.FileListBox1.items();
        auto at = std::find(items.begin(), items.end(), name);
        // Stops here when the file is not listed, before a past-the-end iterator could be turned
        // into an index.
        ASSERT_NE(at, items.end()) << name;
        act([&] { p.FileListBox1.select(static_cast<int>(at - items.begin())); });
        press(p.Button1);
    }
    // The sound card takes `seconds` of the recording, and the position timer ticks.
    void playFor(int seconds) {
        // The silent recordings run at 8000 frames a second, so playFor(2) asks for 16000 frames
        // and position() then reads 2000, in milliseconds.
        sound->play(static_cast<std::size_t>(seconds) * 8000);
        // The labels and the gauge are read after this tick, so they are checked as the timer
        // leaves them.
        act([&] { player().Timer2.tick(); });
    }
    long long position() { return player().MediaPlayer1.Position(); }
};

TEST_F(PlayerFacts, TheWavPlayer) {
    auto& f = form();
    auto& p = player();
    says(Player, "Prehrávač otvorí ponuka Prehliadač → " + f.Wav1.Caption +
                     " alebo tlačidlo prehrávača v hornej "
                     "lište hlavného okna.");
    choose(f.Wav1);
    act([&] { f.BitBtn6.click(); });
    // SetUp replaces the window openers with recorders, so the menu item and the button each leave
    // one entry and no window appears.
    EXPECT_THAT(opened, ElementsAre("player", "player"));

    says(Player, "Hore je cesta k prehrávanému súboru, stav (" + p.Label4.Caption() + ", " +
                     p.Label5.Caption() + ", " + p.Label6.Caption() +
                     ") a tri časy v minútach a sekundách: " + p.Label7.Caption() + " celého záznamu, " +
                     p.Label8.Caption() + " a " + p.Label9.Caption() +
                     ", čas vybraný posuvníkom. Pruh pod nimi ukazuje, koľko záznamu je odohrané.");
    says(Player, "Vpravo vyberte jednotku, adresár a súbor a stlačte „" + p.Button1.Caption() + "“.");
    // The file holds the text "75", which the reader turns into 75 seconds of silence.
    const std::string song = recording(recordings, "pieseň.wav", 75);
    // The openers above only noted a name, so the window has to be shown directly.
    act([&] { p.show(); });
    pick("pieseň.wav");
    EXPECT_EQ(p.Label10.Caption(), song);
    EXPECT_EQ(p.Label1.Caption(), timeText(75));
    // The slider stays at 30 for the rest of the test; the jump with Button2 further down relies
    // on it.
    act([&] { p.TrackBar1.setPosition(30); });
    EXPECT_EQ(p.Label3.Caption(), timeText(30));

    says(Player, "„" + p.Button3.Caption() + "“ prehráva, „" + p.Button4.Caption() +
                     "“ pozastaví (a zostane nedostupné, kým znova nestlačíte „" + p.Button3.Caption() +
                     "“, ktoré pokračuje od miesta pozastavenia), „" + p.Button5.Caption() +
                     "“ zastaví a ďalšie „" + p.Button3.Caption() + "“ hrá od začiatku.");
    press(p.Button3);
    playFor(2);
    EXPECT_EQ(p.Label2.Caption(), timeText(2));
    EXPECT_EQ(p.Gauge1.Position(), 2);
    press(p.Button4);
    EXPECT_FALSE(p.Button4.Enabled());
    EXPECT_EQ(p.MediaPlayer1.Mode(), MediaMode::Paused);
    // A second offered by the sound card while paused must not move the position from 2000.
    playFor(1);
    EXPECT_EQ(position(), 2000);
    // Resuming counts on from the pause: 2000 + 1000 = 3000.
    press(p.Button3);
    playFor(1);
    EXPECT_EQ(position(), 3000);
    EXPECT_TRUE(p.Button4.Enabled());
    press(p.Button5);
    EXPECT_EQ(p.MediaPlayer1.Mode(), MediaMode::Stopped);
    // After a stop the same button starts from zero, so one second gives 1000 and not 4000.
    press(p.Button3);
    playFor(1);
    EXPECT_EQ(position(), 1000);

    says(Player, "Posuvníkom vyberte čas a „" + p.Button2.Caption() + "“ naň záznam presunie a pozastaví; „" +
                     p.Button3.Caption() + "“ potom pokračuje odtiaľ.");
    // The slider still stands at 30 seconds, hence 30000. The next second played leaves that
    // unchanged, which shows that the jump also paused.
    press(p.Button2);
    EXPECT_EQ(position(), 30000);
    EXPECT_FALSE(p.Button4.Enabled());
    playFor(1);
    EXPECT_EQ(position(), 30000);
    press(p.Button3);
    playFor(1);
    EXPECT_EQ(position(), 31000);

    says(Player, p.CheckBox1.Caption + " – „" + p.Button2.Caption() +
                     "“ zároveň spustí prehrávanie od vybraného "
                     "času.");
    says(Player, p.CheckBox2.Caption + " – „" + p.Button1.Caption() + "“ zároveň spustí prehrávanie.");
    says(Player, "Obe voľby sa uložia do nastavení pri zatvorení okna.");
    // Read before the options are touched, as the reference for both checks: equal after the
    // clicks, different once the window has closed.
    const std::string settings = readFile(f.support.settingsPath());
    act([&] { p.CheckBox1.click(); });
    act([&] { p.CheckBox2.click(); });
    EXPECT_EQ(readFile(f.support.settingsPath()), settings);
    // Stopping first makes sure that the Playing mode seen below comes from Button2 and is not
    // left over from earlier playback.
    press(p.Button5);
    press(p.Button2);
    EXPECT_EQ(p.MediaPlayer1.Mode(), MediaMode::Playing);
    // The same precaution for CheckBox2: from a stopped player, picking the file must start
    // playback by itself.
    press(p.Button5);
    pick("pieseň.wav");
    EXPECT_EQ(p.MediaPlayer1.Mode(), MediaMode::Playing);

    says(Player, "Okno zatvorí „" + p.Button7.Caption() + "“ alebo krížik v rohu.");
    press(p.Button7);
    EXPECT_FALSE(p.Showing());
    EXPECT_NE(readFile(f.support.settingsPath()), settings);

    says(Player, "\n" + p.Button6.Caption() +
                     "\nTlačidlo odovzdá adresár prehrávača hlavnému oknu ako pracovný "
                     "adresár; hlavné okno hneď zostaví nový plán. Prehrávač zostane otvorený.");
    // The directory now holds the .wav and a.jpg, and the main window's plan is expected to take
    // up only the picture.
    recordings.touch("a.jpg");
    // Closing hid the window, so it is shown again; otherwise the last check, that it stays open,
    // would mean nothing.
    act([&] { p.show(); });
    press(p.Button6);
    EXPECT_EQ(f.workingDirectory(), recordings.path());
    EXPECT_THAT(oldNames(), ElementsAre("a.jpg"));
    EXPECT_TRUE(p.Showing());

    says(Player, "Pravým tlačidlom myši na okne vyberte „" + p.Schovaj1.Caption +
                     "“: okno sa zúži a zoznam "
                     "súborov skryje. „" +
                     p.Zobrazsbory1.Caption + "“ ho vráti.");
    // Kept so that the second menu item can be held to restoring the exact width, not just a
    // larger one.
    const int wide = p.Width();
    act([&] { p.Schovaj1.click(); });
    EXPECT_LT(p.Width(), wide);
    act([&] { p.Zobrazsbory1.click(); });
    EXPECT_EQ(p.Width(), wide);
}

} // namespace
} // namespace kd2::test
