// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "player/player_form.h"

#include <exception>

namespace kd2 {

void TForm6::CheckBox1Click() {
    settings_.set(&Settings::playerGoToPlays, CheckBox1.Checked());
}

void TForm6::CheckBox2Click() {
    settings_.set(&Settings::playerPickPlays, CheckBox2.Checked());
}

void TForm6::Schovaj1Click() {
    Width = 360;
    Schovaj1.Enabled = false;
    Zobrazsbory1.Enabled = true;
}

void TForm6::Zobrazsbory1Click() {
    Width = 530;
    Schovaj1.Enabled = true;
    Zobrazsbory1.Enabled = false;
}

// Each assignment changes nothing when the main window already stands there; every change re-lists
// the main window's files, which plans again.
void TForm6::Button6Click() {
    mainDrive_.Drive = DriveComboBox1.Drive();
    mainDirectory_.setDirectory(DirectoryListBox1.Directory());
}

void TForm6::Button7Click() {
    close();
}

void TForm6::FormClose() {
    // The window closes whatever happens here: a settings file that cannot be written is only told.
    try {
        settings_.save();
    } catch (const std::exception& e) {
        dialogs_.message(e.what());
    }
    Timer2.Enabled = false;
    // After a failed open the length still shows while no device is open: there is nothing to close.
    if (Label1.Caption() != player_texts::NoTime && MediaPlayer1.Mode() != MediaMode::NotOpen) {
        MediaPlayer1.Stop();
        MediaPlayer1.Seek(0);
        MediaPlayer1.Close();
    }
    Button2.Enabled = false;
    Button3.Enabled = false;
    Button4.Enabled = false;
    Button5.Enabled = false;
    Label10.Caption = player_texts::Label10.caption;
    Label10.FontColour = Colour::Red;
    Label1.Caption = player_texts::NoTime;
    Label2.Caption = player_texts::NoTime;
    Timer1.Enabled = false;
    Label10.Visible = true;
    showStateLabels(Colour::Maroon, Colour::Maroon, Colour::Red);
}

// A first reading that fails leaves the window shown over an empty list; the error reaches the
// caller's dispatch.
void TForm6::show() {
    Showing = true;
    if (FileListBox1.readCount() == 0) FileListBox1.refresh();
}

void TForm6::close() {
    FormClose();
    Showing = false;
}

void TForm6::switchHints(bool on) {
    Control* hinted[] = {&Button1, &Button2,   &Button3,   &Button4,        &Button5,
                         &Button6, &Button7,   &Label1,    &Label2,         &Label3,
                         &Label10, &CheckBox1, &CheckBox2, &DriveComboBox1, &DirectoryListBox1};
    for (Control* c : hinted)
        c->ShowHint = on;
}

} // namespace kd2
