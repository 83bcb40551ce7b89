#pragma once

#include "controls/timer.h"
#include "engine/main_window_state.h"
#include "settings/settings_menu.h"

#include <string>

namespace kd2 {

class TForm5;
class TForm6;

// The main window's model: the rename engine's state, the register's handlers, the settings menu,
// the start-up step, the caption sequence and the exit.
class TForm1 : public MainWindowState, public SettingsMenu {
  public:
    TForm1(Dialogs& dialogs, SupportFiles support, std::string initialDirectory = {});

    Prop<std::string> Caption{"Kodrava 2"};
    // Set when the main window closes, which ends the tool.
    Prop<bool> Closed{false};
    Timer Timer1{1, true};
    Timer Timer2{5000, true};
    MenuItem Koniec1{"&Koniec"};

    // The windows created after this one, which the start-up step and the hint switch reach.
    void attach(TForm5& viewer, TForm6& player);

    void Button1Click() override;
    void Button2Click();
    void Timer1Timer();
    void Timer2Timer();
    void Koniec1Click();
    // The first showing of the window: the file list is read from the directory it was created in.
    void FormShow();
    void switchHints(bool on);

  private:
    void close();
    // Shows why the tool cannot run and closes the window.
    void reportMissingSupportFile(const std::string& text);

    TForm5* viewer_ = nullptr;
    TForm6* player_ = nullptr;
};

} // namespace kd2
