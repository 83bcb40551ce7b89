#pragma once

#include "app/main_form.h"
#include "help/about_form.h"
#include "help/help_form.h"
#include "player/no_audio_output.h"
#include "player/player_form.h"
#include "viewer/viewer_form.h"

#include <memory>

namespace kd2 {

// The program's windows, created in the order the tool starts them; only the main window is shown.
// The player plays through `audio` and the viewer reads through `pictures`, both given by the window's
// start; without them (the command line) no sound plays and no picture opens.
struct Application {
    Application(Dialogs& dialogs, SupportFiles support, std::string initialDirectory = {},
                std::unique_ptr<AudioOutput> audio = nullptr, const PictureLoader* pictures = nullptr)
        : form1(dialogs, std::move(support), std::move(initialDirectory)), form4(form1.Memo4),
          form5(form1.Memo4, form1.support.settingsPath(), form1.DriveComboBox1, form1.DirectoryListBox1,
                form1.workingDirectory(), pictures),
          form6({form1.Memo4, form1.support.settingsPath(), form1.DriveComboBox1, form1.DirectoryListBox1,
                 dialogs},
                audio ? std::move(audio) : std::make_unique<NoAudioOutput>()) {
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
