#pragma once

#include "app/main_form.h"
#include "player/player_form.h"
#include "viewer/viewer_form.h"

namespace kd2 {

// The program's windows, created in the order the tool starts them; only the main window is shown.
struct Application {
    Application(Dialogs& dialogs, SupportFiles support, std::string initialDirectory = {})
        : form1(dialogs, std::move(support), std::move(initialDirectory)),
          form5(form1.Memo4, form1.support.settingsPath(), form1.DriveComboBox1, form1.DirectoryListBox1,
                form1.workingDirectory()),
          form6(form1.Memo4, form1.support.settingsPath()) {
        form1.attach(form5, form6);
    }
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    TForm1 form1;
    TForm5 form5;
    TForm6 form6;
};

} // namespace kd2
