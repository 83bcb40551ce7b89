// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "controls/controls.h"
#include "controls/file_list.h"
#include "settings/stored_settings.h"
#include "viewer/picture_area.h"
#include "viewer/scroll_box.h"
#include "viewer/viewer_texts.h"

#include <array>
#include <string>

namespace kd2 {

// A status bar whose panels show a state by their bevel as well as by their text.
struct BevelledStatusBar : StatusBar {
    BevelledStatusBar(std::vector<std::string> texts, std::vector<int> widths);
    std::vector<int> Widths;
    // true: lowered.
    std::array<Prop<bool>, 5> Lowered;
};

// The image viewer window: a directory of pictures on the left, the picture on the right, three
// display options kept in the main window's settings, and the hand-over of its directory to
// the main window.
class TForm5 {
  public:
    // `settings` are the main window's; `mainDrive` and `mainDirectory` are the main window's controls that
    // the hand-over sets. `initialDirectory` is where the lists start; empty: the process's current directory
    // at creation. `pictures` reads the pictures shown; without it none can be opened.
    TForm5(StoredSettings& settings, DriveComboBox& mainDrive, DirectoryListBox& mainDirectory,
           const std::string& initialDirectory = {}, const PictureLoader* pictures = nullptr);
    TForm5(const TForm5&) = delete;
    TForm5& operator=(const TForm5&) = delete;

    const std::string Caption = viewer_texts::Caption;

    DriveComboBox DriveComboBox1{viewer_texts::DriveComboBox1Hint};
    DirectoryListBox DirectoryListBox1{viewer_texts::DirectoryListBox1Hint};
    FileListBox FileListBox1{""};
    Label StaticText1{viewer_texts::StaticText1};
    ComboBox ComboBox1{{"JPG", "JPEG", "BMP", "", "ICO", "", "EMF", "WMF"},
                       viewer_texts::ComboBox1.caption,
                       viewer_texts::ComboBox1.hint};
    ScrollBox ScrollBox1;
    PictureArea Image1;
    Label GroupBox1{viewer_texts::GroupBox1};
    CheckBox CheckBox2{viewer_texts::CheckBox2.caption, viewer_texts::CheckBox2.hint, true};
    CheckBox CheckBox1{viewer_texts::CheckBox1.caption, viewer_texts::CheckBox1.hint, true};
    CheckBox CheckBox3{viewer_texts::CheckBox3.caption, viewer_texts::CheckBox3.hint, true};
    Button Button1{viewer_texts::Button1.caption, viewer_texts::Button1.hint};
    Button Button2{viewer_texts::Button2.caption, viewer_texts::Button2.hint};
    BevelledStatusBar StatusBar1{
        {"", viewer_texts::PanelCentre, viewer_texts::PanelZoom, viewer_texts::PanelSpeed, ""},
        {350, 40, 40, 45, 50}};
    // Whether the window is open; the screen shows and hides it as this changes.
    Prop<bool> Visible{false};

    // Opening: the first one reads the file list from the directory the window was created in.
    void FormShow();
    // Closing, by "Koniec" or the close box: the settings file is written, and the window closes
    // even when that fails (the error is thrown after).
    void close();
    void ComboBox1Change();
    void FileListBox1Change();
    void DirectoryListBox1Change();
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void Button1Click();
    void Button2Click();
    // Closing the window saves the settings. Throws PlatformError when it cannot be written.
    void FormClose();
    // The controls whose hints the main window's hint setting switches.
    void switchHints(bool on);

  private:
    void resizeArea(int height, int width);
    void startIn(const std::string& directory);
    static std::string currentDirectory();

    StoredSettings& settings_;
    DriveComboBox& mainDrive_;
    DirectoryListBox& mainDirectory_;
    bool listed_ = false;
    // Last, so the handlers go before the controls they reach.
    Subscriptions wiring_;
};

} // namespace kd2
