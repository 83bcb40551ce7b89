// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "controls/printer.h"
#include "controls/timer.h"
#include "main_window/main_window_state.h"
#include "main_window/settings_menu.h"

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

    Prop<std::string> Caption{main_window_texts::Caption};
    // Set when the main window closes, which ends the tool.
    Prop<bool> Closed{false};
    Timer Timer1{1, true};
    Timer Timer2{5000, true};
    MenuItem Koniec1{main_window_texts::Koniec1};
    MenuItem Tlaiare1{main_window_texts::Tlaiare1};
    MenuItem Obrzky1{main_window_texts::Obrzky1};
    MenuItem Wav1{main_window_texts::Wav1};
    MenuItem Autor1{main_window_texts::Autor1};
    MenuItem Pomoc1{main_window_texts::Pomoc1};
    // Ours: the newest run that is not undone, loaded from the journal as "Načítaj" loads a register.
    MenuItem Spt1{main_window_texts::Spt1};
    // The picture buttons, which only call their menu item's handler.
    Button BitBtn1{"", main_window_texts::BitBtn1Hint};
    Button BitBtn2{"", main_window_texts::BitBtn2Hint};
    Button BitBtn4{"", main_window_texts::BitBtn4Hint};
    Button BitBtn5{"", main_window_texts::BitBtn5Hint};
    Button BitBtn6{"", main_window_texts::BitBtn6Hint};
    // The information panel: its lines have no hint of their own and show this one.
    Control Panel6{main_window_texts::Panel6Hint};
    // The register view as a control (its hint and enabling); its lines are RichEdit1.
    Control RichEdit1View{main_window_texts::RichEdit1Hint};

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
    bool exportForRun() override;
    void Button2Click();
    void Spt1Click();
    // "Späť" is enabled while the journal holds a run to undo.
    void refreshUndoItem();
    void journalChanged() override { refreshUndoItem(); }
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
    bool exportRegister(bool cancelCounts);
    // "Načítaj" from its start: the lists cleared, then `path` read and checked.
    void clearForImport();
    void importRegister(const std::string& path);
    void close();
    // Shows why the tool cannot run and closes the window.
    void reportMissingSupportFile(const std::string& text);

    TForm4* help_ = nullptr;
    TForm5* viewer_ = nullptr;
    TForm6* player_ = nullptr;
    Printer* printer_ = nullptr;
    Subscriptions handlers_;
};

} // namespace kd2
