// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "help/about_form.h"
#include "help/help_form.h"
#include "main_window/main_form.h"
#include "player/no_audio_output.h"
#include "player/player_form.h"
#include "viewer/viewer_form.h"

#include <memory>

namespace kd2 {

// What the side windows need of the machine, given by the window's start: the viewer's picture
// decoders, the player's WAV decoder and sound output. Without them (tests of the windows' models that
// need none) no picture opens and no sound plays.
struct Devices {
    const PictureLoader* pictures = nullptr;
    SoundFileReader sounds;
    std::unique_ptr<AudioOutput> audio;
};

// The program's windows, created in the order the tool starts them; only the main window is shown.
struct Application {
    Application(Dialogs& dialogs, SupportFiles support, std::string initialDirectory = {},
                Devices devices = {})
        : form1(dialogs, std::move(support), std::move(initialDirectory)), form4(form1.settings),
          form5(form1.settings, form1.DriveComboBox1, form1.DirectoryListBox1, form1.workingDirectory(),
                devices.pictures),
          form6({form1.settings, form1.DriveComboBox1, form1.DirectoryListBox1, dialogs},
                devices.audio ? std::move(devices.audio) : std::make_unique<NoAudioOutput>(),
                std::move(devices.sounds)) {
        form1.attach(form5, form6);
        form1.attach(form4);
    }
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    TForm1 form1;
    TForm2 form2;
    TForm4 form4;
    TForm5 form5;
    TForm6 form6;
};

} // namespace kd2
