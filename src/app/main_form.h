#pragma once

#include "controls/printer.h"
#include "controls/timer.h"
#include "engine/main_window_state.h"
#include "settings/settings_menu.h"

#include <functional>
#include <string>

namespace kd2 {

class TForm4;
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
    MenuItem Tlaiare1{"Tlačiareň   ..."};
    MenuItem Obrzky1{"Obrázky ..."};
    MenuItem Wav1{"Wav ..."};
    MenuItem Autor1{"&Autor"};
    MenuItem Pomoc1{"&Pomoc"};
    // The picture buttons, which only call their menu item's handler.
    Button BitBtn1{"", "Pomoc"};
    Button BitBtn2{"", "Autor"};
    Button BitBtn4{"", "Koniec"};
    Button BitBtn5{"", "Prehliadač"};
    Button BitBtn6{"", "Prehráveč Wav súborov."};
    // The information panel: its lines have no hint of their own and show this one.
    Control Panel6{"Info o aktuálnom stave programu"};
    // The register view as a control (its hint and enabling); its lines are RichEdit1.
    Control RichEdit1View{"Register"};

    // How the screen shows the other windows, each modally; without a screen they open nothing.
    struct SideWindows {
        std::function<void()> help, about, viewer, player;
    } sideWindows;

    // The windows created after this one, which the start-up step and the hint switch reach.
    void attach(TForm5& viewer, TForm6& player);
    void attach(TForm4& help);
    // The current printer, shared with the other windows that print.
    void usePrinter(Printer& printer) { printer_ = &printer; }

    void Button1Click() override;
    void Button2Click();
    void Timer1Timer();
    void Timer2Timer();
    void Koniec1Click();
    void Button7Click();
    void Tlaiare1Click();
    void Obrzky1Click();
    void Wav1Click();
    void Autor1Click();
    void Pomoc1Click();
    // The first showing of the window: the file list is read from the directory it was created in.
    void FormShow();
    void switchHints(bool on);

  private:
    void close();
    // Shows why the tool cannot run and closes the window.
    void reportMissingSupportFile(const std::string& text);

    TForm4* help_ = nullptr;
    TForm5* viewer_ = nullptr;
    TForm6* player_ = nullptr;
    Printer* printer_ = nullptr;
};

} // namespace kd2
