// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "main_window/main_window_state.h"

#include "controls/dispatch.h"
#include "engine/rename_plan.h"
#include "messages/errors.h"

namespace kd2 {

// Holds the small handlers around the rename plan: they keep the input fields, the buttons and the
// status bar in step with each other. An edit of a field enables Button5 and Button6 and, outside
// undo mode, disables Button3, so that a plan made from older input cannot be started.
// Button4Click and Button5Click first change the fields and then call Button6Click themselves,
// which spares the user that click.
MainWindowState::MainWindowState(Dialogs& d, SupportFiles s, std::string initialDirectory)
    : dialogs(d), support(std::move(s)) {
    if (!initialDirectory.empty()) {
        std::string dir = absolutePath(initialDirectory);
        // Canonical where it exists; one that does not is refused by the first reading.
        try {
            dir = canonicalPath(dir);
        } catch (const PlatformError&) {
        }
        // Done before wire, so setting the first directory runs none of the handlers wired there,
        // and panel 0 keeps its creation text until the directory changes later.
        startFileControls(DriveComboBox1, DirectoryListBox1, FileListBox1, dir);
    }
    wire();
}

void MainWindowState::wire() {
    wiring_.add(chainFileControls(DriveComboBox1, DirectoryListBox1, FileListBox1));
    DirectoryListBox1.shareReadingsOf(FileListBox1);
    wiring_ += DirectoryListBox1.Directory.onChange([this] { DirectoryListBox1Change(); });
    wiring_ += FileListBox1.onChange([this] { FileListBox1Change(); });
    wiring_ += Edit1.Text.onChange([this] { Edit1Change(); });
    wiring_ += SpinEdit1.Text.onChange([this] { SpinEdit1Change(); });
    wiring_ += Edit2.Text.onChange([this] { Edit2Change(); });
    wiring_ += Label1.OnClick.wire([this] { Label1Click(); });
    // Button1Click is pure virtual here. The lambda calls it at the click, when the derived window
    // is complete; a virtual call made during this constructor would not reach the override.
    wiring_ += Button1.OnClick.wire([this] { Button1Click(); });
    wiring_ += Button3.OnClick.wire([this] { Button3Click(); });
    wiring_ += Button4.OnClick.wire([this] { Button4Click(); });
    wiring_ += Button5.OnClick.wire([this] { Button5Click(); });
    wiring_ += Button6.OnClick.wire([this] { Button6Click(); });
}

const char* modeText(Mode mode) {
    switch (mode) {
    case Mode::Rename:
        return main_window_texts::ModeRename;
    case Mode::Undo:
        return main_window_texts::ModeUndo;
    case Mode::Error:
        return main_window_texts::ModeError;
    }
    // Reached only by a value outside the three enumerators; without it the function would then
    // end with no return value.
    return "";
}

// mode_ is private and changed together with its panel, so the two cannot disagree. They also
// match at creation, both standing at rename.
void MainWindowState::setMode(Mode mode) {
    mode_ = mode;
    StatusBar1.panel(1) = modeText(mode);
}

void MainWindowState::dispatch(const std::function<void()>& handler) {
    runHandler(handler, dialogs, Cursor);
}

void MainWindowState::Button5Click() {
    Edit1.Text = main_window_texts::Edit1.caption;
    SpinEdit1.setValue(1);
    // Has to follow the two assignments above, as the change handlers of those fields enable
    // Button5 again. The extension in Edit2 is not reset.
    Button5.Enabled = false;
    Button6Click();
}

void MainWindowState::Button4Click() {
    Edit2.Text = ComboBox1.Text();
    Button6Click();
}

void MainWindowState::Edit1Change() {
    Button6.Enabled = true;
    Button5.Enabled = true;
    inputChanged();
}

void MainWindowState::SpinEdit1Change() {
    Button6.Enabled = true;
    Button5.Enabled = true;
    inputChanged();
}

void MainWindowState::Edit2Change() {
    Button6.Enabled = true;
    Button5.Enabled = true;
    inputChanged();
    if (meansNoExtension(Edit2.Text())) Edit2.Text = "";
}

// The plan on screen no longer follows the fields: "Štart" would rename to names nobody asked for.
// An imported register's undo takes nothing from them.
void MainWindowState::inputChanged() {
    if (mode_ != Mode::Undo) Button3.Enabled = false;
}

void MainWindowState::Label1Click() {
    FileListBox1.refresh();
}

void MainWindowState::DirectoryListBox1Change() {
    StatusBar1.panel(0) = workingDirectory();
}

std::vector<std::string> MainWindowState::standardExtensions() {
    // Static because ComboBox1's member initializer calls it while the object is still being
    // built.
    return {"BMP", "DIB", "RLE", "EMF", "GIF", "IFF", "LBM", "ILB", "JPG", "JPE", "JIF", "JFI",
            "KDC", "PDC", "PCX", "DCX", "PIC", "PIX", "PNG", "PSD", "SGI", "BW",  "RGB", "TGA",
            "TIF", "WMF", "",    "WAV", "CDA", "MP3", "MID", "",    "AVI", "MOV", "",    "ANI",
            "ICO", "CUR", "",    "TXT", "RTF", "DOC", "WRI", "",    "PBK"};
}

} // namespace kd2
