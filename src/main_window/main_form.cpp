// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "main_window/main_form.h"

#include "file_system/whole_file.h"
#include "help/help_form.h"
#include "messages/errors.h"
#include "player/player_form.h"
#include "viewer/viewer_form.h"

namespace kd2 {

// Starts the tool's main window, answers its clicks and timers, and passes the hint setting on to
// the side windows. The constructor adds its handlers to those MainWindowState has already wired;
// the settings object lives in that first base, so it exists before SettingsMenu takes it.
// Timer1Timer then checks the support files, loads the settings and applies them to the windows
// known by then, so both attach calls have to come before it. A refused support file and the exit
// item both end in close, which only sets Closed.
TForm1::TForm1(Dialogs& d, SupportFiles s, std::string initialDirectory)
    : MainWindowState(d, std::move(s), std::move(initialDirectory)),
      SettingsMenu(settings, [this](bool on) { switchHints(on); }) {
    handlers_ += Button2.OnClick.wire([this] { Button2Click(); });
    handlers_ += Spt1.OnClick.wire([this] { Spt1Click(); });
    Spt1.Hint = main_window_texts::Spt1Hint;
    // Off until refreshUndoItem, the last step of a successful Timer1Timer, has looked for a run
    // to undo.
    Spt1.Enabled = false;
    handlers_ += Timer1.OnTimer.wire([this] { Timer1Timer(); });
    handlers_ += Timer2.OnTimer.wire([this] { Timer2Timer(); });
    handlers_ += Koniec1.OnClick.wire([this] { Koniec1Click(); });
    handlers_ += Button7.OnClick.wire([this] { Button7Click(); });
    handlers_ += Tlaiare1.OnClick.wire([this] { Tlaiare1Click(); });
    handlers_ += Obrzky1.OnClick.wire([this] { Obrzky1Click(); });
    handlers_ += Wav1.OnClick.wire([this] { Wav1Click(); });
    handlers_ += Autor1.OnClick.wire([this] { Autor1Click(); });
    handlers_ += Pomoc1.OnClick.wire([this] { Pomoc1Click(); });
    handlers_ += BitBtn1.OnClick.wire([this] { Pomoc1Click(); });
    handlers_ += BitBtn2.OnClick.wire([this] { Autor1Click(); });
    handlers_ += BitBtn4.OnClick.wire([this] { Koniec1Click(); });
    handlers_ += BitBtn5.OnClick.wire([this] { Obrzky1Click(); });
    handlers_ += BitBtn6.OnClick.wire([this] { Wav1Click(); });
}

// Only the addresses are kept, so the windows stay the caller's. Until this is called both
// pointers are null and switchHints passes them over.
void TForm1::attach(TForm5& viewer, TForm6& player) {
    viewer_ = &viewer;
    player_ = &player;
}

void TForm1::attach(TForm4& help) {
    help_ = &help;
}

void TForm1::FormShow() {
    FileListBox1.refresh();
}

// Switches its own timer off, so the start-up step is not repeated. A refused template does not
// end the handler: the settings file is still checked, and if that is missing too, its report goes
// out as a notice, because the first one has set Closed.
void TForm1::Timer1Timer() {
    CaptionStep = 1;
    Timer1.Enabled = false;
    if (!regularFileExists(support.templatePath()))
        reportMissingSupportFile(missingSupportFileText("kd2.for"));
    else if (support.templateTooLong())
        // Every list it is loaded into would hold all of it: refused like a missing one.
        reportMissingSupportFile(tooLongTemplateText());
    if (!regularFileExists(support.settingsPath())) {
        reportMissingSupportFile(missingSupportFileText("kd2.sys"));
        return;
    }
    settings.load();
    applyAtStartUp(viewer_, player_);
    refreshUndoItem();
}

void TForm1::reportMissingSupportFile(const std::string& text) {
    // Once the window is closed the tool is ending: a second message no longer waits for the user.
    if (Closed())
        dialogs.notice(text);
    else
        dialogs.message(text);
    close();
}

// CaptionStep is 1 after Timer1Timer, so the first tick here makes it 2 and changes nothing. The
// second gives 3 and the version, the fourth 5 and the author, the fifth 6 and the usual caption
// again; the sixth gives 7 and stops the timer.
void TForm1::Timer2Timer() {
    ++CaptionStep;
    switch (CaptionStep) {
    case 3:
        Caption = main_window_texts::CaptionVersion;
        break;
    case 5:
        Caption = main_window_texts::CaptionAuthor;
        break;
    case 6:
        Caption = main_window_texts::Caption;
        break;
    case 7:
        Timer2.Enabled = false;
        break;
    default:
        break;
    }
}

void TForm1::Koniec1Click() {
    if (settings.on(&Settings::askBeforeExit)) {
        if (dialogs.confirm(main_window_texts::ExitQuestion)) close();
        return;
    }
    close();
}

void TForm1::Button7Click() {
    // The setting is tested before the printer, so where printing is forbidden the user gets this
    // message even with no printer present.
    if (!settings.on(&Settings::printingAllowed)) {
        dialogs.message(main_window_texts::NotAllowed);
        return;
    }
    if (!printer_) throw PlatformError(main_window_texts::NoPrinter);
    std::string text;
    for (const std::string& line : RichEdit1.lines())
        text.append(line).push_back('\n');
    text.pop_back();
    printer_->print(main_window_texts::PrintJob, text);
}

void TForm1::Tlaiare1Click() {
    if (!printer_) throw PlatformError(main_window_texts::NoPrinter);
    printer_->setUp();
}

namespace {
// Calling an empty std::function throws std::bad_function_call; with this test, a click on an item
// whose window has no opener does nothing.
void show(const std::function<void()>& window) {
    if (window) window();
}
} // namespace

void TForm1::Obrzky1Click() {
    show(sideWindows.viewer);
}
void TForm1::Wav1Click() {
    show(sideWindows.player);
}
void TForm1::Autor1Click() {
    show(sideWindows.about);
}
void TForm1::Pomoc1Click() {
    show(sideWindows.help);
}

void TForm1::close() {
    Closed = true;
}

void TForm1::switchHints(bool on) {
    // A control added to this window follows the hint setting only once it is listed here.
    Control* own[] = {
        &DriveComboBox1, &DirectoryListBox1, &FileListBox1, &ComboBox1, &Button1,       &Button2,
        &Button3,        &Button4,           &Button5,      &Button6,   &Button7,       &Edit1,
        &Edit2,          &SpinEdit1,         &ProgressBar1, &Gauge1,    &RichEdit1View, &Panel6,
        &BitBtn1,        &BitBtn2,           &BitBtn4,      &BitBtn5,   &BitBtn6};
    for (Control* c : own)
        c->ShowHint = on;
    if (help_)
        for (Control* c : std::initializer_list<Control*>{&help_->Button1, &help_->Button2, &help_->Panel1})
            c->ShowHint = on;
    if (viewer_) viewer_->switchHints(on);
    if (player_) player_->switchHints(on);
}

} // namespace kd2
