// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "controls/controls.h"
#include "controls/dialogs.h"
#include "controls/file_list.h"
#include "controls/timer.h"
#include "player/media_device.h"
#include "player/player_controls.h"
#include "player/player_texts.h"
#include "settings/stored_settings.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace kd2 {

// What the player reaches in the main window: the settings it writes its two into, the drive box and
// directory list it hands its directory to, and the dialogs.
struct MainWindowLinks {
    StoredSettings& settings;
    DriveComboBox& drive;
    DirectoryListBox& directory;
    Dialogs& dialogs;
};

// The WAV player window's model.
class TForm6 {
  public:
    // `output` is where the media device plays and `read` opens its files; the browsed directory
    // starts where the main window's directory list stands (the process's current directory when
    // that has none yet) and is read at the first showing.
    TForm6(MainWindowLinks main, std::unique_ptr<AudioOutput> output, SoundFileReader read = {});
    TForm6(const TForm6&) = delete;
    TForm6& operator=(const TForm6&) = delete;

    std::string Caption{player_texts::Caption};
    Prop<int> Width{530};
    int Height = 251;
    // Whether the window is shown; closing it hides it.
    Prop<bool> Showing{false};

    // Display panel.
    ColouredLabel Label10{player_texts::Label10.caption, Colour::Red, player_texts::Label10.hint};
    ColouredLabel Label4{player_texts::Label4, Colour::Maroon};
    ColouredLabel Label5{player_texts::Label5, Colour::Maroon};
    ColouredLabel Label6{player_texts::Label6, Colour::Red};
    ColouredLabel Label7{player_texts::Label7, Colour::Silver};
    ColouredLabel Label8{player_texts::Label8, Colour::Silver};
    ColouredLabel Label9{player_texts::Label9, Colour::Silver};
    ColouredLabel Label1{player_texts::NoTime, Colour::CaptionText, player_texts::Label1Hint};
    ColouredLabel Label2{player_texts::NoTime, Colour::Lime, player_texts::Label2Hint};
    ColouredLabel Label3{player_texts::NoTime, Colour::MenuColour, player_texts::Label3Hint};
    ProgressIndicator Gauge1;

    // Transport panel.
    TrackBar TrackBar1{player_texts::TrackBar1Hint};
    Button Button2{player_texts::Button2.caption, player_texts::Button2.hint, false};
    Button Button3{player_texts::Button3.caption, player_texts::Button3.hint, false};
    Button Button4{player_texts::Button4.caption, player_texts::Button4.hint, false};
    Button Button5{player_texts::Button5.caption, player_texts::Button5.hint, false};
    Label StaticText1{player_texts::StaticText1};
    CheckBox CheckBox1{player_texts::CheckBox1.caption, player_texts::CheckBox1.hint, false};
    CheckBox CheckBox2{player_texts::CheckBox2.caption, player_texts::CheckBox2.hint, false};

    // Command panel.
    Button Button7{player_texts::Button7.caption, player_texts::Button7.hint};
    Button Button6{player_texts::Button6.caption, player_texts::Button6.hint};
    Button Button1{player_texts::Button1.caption, player_texts::Button1.hint};

    // File panel.
    DriveComboBox DriveComboBox1{player_texts::DriveComboBox1Hint};
    DirectoryListBox DirectoryListBox1{player_texts::DirectoryListBox1Hint};
    FileListBox FileListBox1{""};
    TMediaPlayer MediaPlayer1;

    Timer Timer1{500, false}; // blink
    Timer Timer2{500, false}; // position

    MenuItem Schovaj1{player_texts::Schovaj1};
    MenuItem Zobrazsbory1{player_texts::Zobrazsbory1};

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

    StoredSettings& settings_;
    DriveComboBox& mainDrive_;
    DirectoryListBox& mainDirectory_;
    Dialogs& dialogs_;
    // Last, so the handlers go before the controls they reach.
    Subscriptions wiring_;
};

} // namespace kd2
