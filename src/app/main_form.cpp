/*
 * Connects the main window's controls to their actions and takes it through start-up and closing.
 * Timer1 checks the support files, loads the settings into Memo4 and applies them to the viewer
 * and player, which attach must have supplied by then. Timer2 steps the caption on from where
 * Timer1 set it. Closing only sets the Closed flag.
 */
#include "app/main_form.h"

#include "controls/whole_file.h"
#include "player/player_form.h"
#include "register/export.h"
#include "register/import.h"
#include "viewer/viewer_form.h"

namespace kd2 {

// `s` is moved away first, so the settings path is taken from `support`. The handlers hold `this`,
// which ties them to this very object.
TForm1::TForm1(Dialogs& d, SupportFiles s, std::string initialDirectory)
    : MainWindowState(d, std::move(s), std::move(initialDirectory)),
      SettingsMenu(Memo4, support.settingsPath(), [this](bool on) { switchHints(on); }) {
    Button2.OnClick = [this] { Button2Click(); };
    Timer1.OnTimer = [this] { Timer1Timer(); };
    Timer2.OnTimer = [this] { Timer2Timer(); };
    Koniec1.OnClick = [this] { Koniec1Click(); };
}

void TForm1::attach(TForm5& viewer, TForm6& player) {
    viewer_ = &viewer;
    player_ = &player;
}

void TForm1::Button1Click() {
    exportRegister(*this);
}

void TForm1::Button2Click() {
    importRegister(*this);
}

void TForm1::FormShow() {
    FileListBox1.refresh();
}

// Switching the timer off makes this a single check. A bad template does not end it: the settings
// are still looked for, and loaded if present, so both files can be reported in one start.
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
    Memo4.load(support.settingsPath());
    if (viewer_ && player_) applyAtStartUp(*viewer_, *player_);
}

void TForm1::reportMissingSupportFile(const std::string& text) {
    // Once the window is closed the tool is ending: a second message no longer waits for the user.
    if (Closed())
        dialogs.notice(text);
    else
        dialogs.message(text);
    // Closing after the first report is what turns a second one into a notice.
    close();
}

// Timer1 leaves the step at 1, so the first tick makes it 2 and shows nothing new; steps 3, 5 and
// 6 change the caption, 4 keeps it, and 7 stops the timer.
void TForm1::Timer2Timer() {
    ++CaptionStep;
    switch (CaptionStep) {
    case 3:
        Caption = "ver. 2 / November 2001";
        break;
    case 5:
        Caption = "Autor: Dravenik";
        break;
    case 6:
        Caption = "Kodrava 2";
        break;
    case 7:
        Timer2.Enabled = false;
        break;
    default:
        break;
    }
}

void TForm1::Koniec1Click() {
    // Only the exact text "True" in this setting brings up the question; a refusal leaves the
    // window open.
    if (Memo4.get(9) == "True") {
        if (dialogs.confirm("Ukončiť program?")) close();
        return;
    }
    close();
}

void TForm1::close() {
    Closed = true;
}

void TForm1::switchHints(bool on) {
    Control* own[] = {&DriveComboBox1, &DirectoryListBox1, &FileListBox1, &ComboBox1, &Button1, &Button2,
                      &Button3,        &Button4,           &Button5,      &Button6,   &Button7, &Edit1,
                      &Edit2,          &SpinEdit1,         &ProgressBar1, &Gauge1};
    for (Control* c : own)
        c->ShowHint = on;
    // Both pointers are checked because hints may be switched before attach has run.
    if (viewer_)
        for (CheckBox* c : {&viewer_->CheckBox1, &viewer_->CheckBox2, &viewer_->CheckBox3})
            c->ShowHint = on;
    if (player_)
        for (CheckBox* c : {&player_->CheckBox1, &player_->CheckBox2})
            c->ShowHint = on;
}

} // namespace kd2
