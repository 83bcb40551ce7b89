#pragma once

#include "controls/controls.h"
#include "controls/dialogs.h"
#include "controls/file_list.h"
#include "controls/line_list.h"
#include "controls/timer.h"
#include "player/media_device.h"
#include "player/player_controls.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace kd2 {

// What the player reaches in the main window: the settings list it writes its two lines into, where
// that list is saved, the drive box and directory list it hands its directory to, and the dialogs.
struct MainWindowLinks {
    LineList& settings;
    std::string settingsPath;
    DriveComboBox& drive;
    DirectoryListBox& directory;
    Dialogs& dialogs;
};

// The WAV player window's model.
class TForm6 {
  public:
    // `output` is where the media device plays and `read` opens its files; the browsed directory
    // starts at the process's current one and is read at the first showing.
    TForm6(MainWindowLinks main, std::unique_ptr<AudioOutput> output, SoundFileReader read = {});
    TForm6(const TForm6&) = delete;
    TForm6& operator=(const TForm6&) = delete;

    std::string Caption{"Prehrávač Kodrava Wav"};
    Prop<int> Width{530};
    int Height = 251;
    // Whether the window is shown; closing it hides it.
    Prop<bool> Showing{false};

    // Display panel.
    ColouredLabel Label10{"File: NONE ...", Colour::Red, "Názov a cesta prehrávaného súboru."};
    ColouredLabel Label4{"Play", Colour::Maroon};
    ColouredLabel Label5{"Pause", Colour::Maroon};
    ColouredLabel Label6{"Stop", Colour::Red};
    ColouredLabel Label7{"Dĺžka", Colour::Silver};
    ColouredLabel Label8{"Odohrané", Colour::Silver};
    ColouredLabel Label9{"Choď na", Colour::Silver};
    ColouredLabel Label1{"0:00", Colour::CaptionText, "Celková dĺžka záznamu."};
    ColouredLabel Label2{"0:00", Colour::Lime, "Čas záznamu ktorý sa práve prehráva."};
    ColouredLabel Label3{"0:00", Colour::MenuColour, "Čas v zázname na ktorý sa skočí ponukou Choď na... ."};
    ProgressIndicator Gauge1;

    // Transport panel.
    TrackBar TrackBar1{"Posuvník na presun v zázname."};
    Button Button2{"Choď na ...", "Sputenie záznamu od času nadstaveného na posuvníku a v položke Choď na.",
                   false};
    Button Button3{"Play", "Prehranie súboru.", false};
    Button Button4{"Pause", "Pozastavenie prehrávania.", false};
    Button Button5{"Stop", "Zastavenie prehrávania.", false};
    Label StaticText1{"Prepojiť:"};
    CheckBox CheckBox1{"Choď na + Play", "Stlačením tlačidla Choď na ... sa zároveň aktivuje funkcia PLAY.",
                       false};
    CheckBox CheckBox2{"Vyber zo zoznamu + Play",
                       "Stlačením tlačidla Vyber zo zoznamu > sa zároveň aktivuje funkcia PLAY.", false};

    // Command panel.
    Button Button7{"Koniec", "Uzatvorenie okna."};
    Button Button6{"Pracovný adresár ...",
                   "Nadstavenie zvoleného adresára ako aktívneho adresára do hlavného programu."};
    Button Button1{"Vyber zo zoznamu >", "Prehratie záznamu vybratého v zozname."};

    // File panel.
    DriveComboBox DriveComboBox1{"Disková jednotka."};
    DirectoryListBox DirectoryListBox1{"Adresár."};
    FileListBox FileListBox1{""};
    TMediaPlayer MediaPlayer1;

    Timer Timer1{500, false}; // blink
    Timer Timer2{500, false}; // position

    MenuItem Schovaj1{"Schovaj súbory"};
    MenuItem Zobrazsbory1{"Zobraz súbory"};

    std::int32_t TotalSecs = 0;
    std::int32_t PlayedSecs = 0;
    bool BlinkOn = false;

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void TrackBar1Change();
    void Timer1Timer();
    void Timer2Timer();
    void CheckBox1Click();
    void CheckBox2Click();
    void Schovaj1Click();
    void Zobrazsbory1Click();
    // Runs on every close. A settings file that cannot be written is reported, and the close goes on.
    void FormClose();

    // The window's showing; the first one reads the file list.
    void show();
    // Closing by "Koniec" or by the window's close box: FormClose, then hidden.
    void close();
    // The main window's hint switch reaches these controls.
    void switchHints(bool on);

  private:
    void wire();
    std::string selectedPath() const;
    void showStateLabels(Colour play, Colour pause, Colour stop);

    LineList& settings_;
    std::string settingsPath_;
    DriveComboBox& mainDrive_;
    DirectoryListBox& mainDirectory_;
    Dialogs& dialogs_;
    // Last, so the handlers go before the controls they reach.
    Subscriptions wiring_;
};

} // namespace kd2
