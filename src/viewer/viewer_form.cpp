// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "viewer/viewer_form.h"

#include "file_system/directory.h"
#include "messages/errors.h"

namespace kd2 {

BevelledStatusBar::BevelledStatusBar(std::vector<std::string> texts, std::vector<int> widths)
    : StatusBar(std::move(texts)), Widths(std::move(widths)) {
    for (auto& l : Lowered)
        l.initialize(true);
}

TForm5::TForm5(StoredSettings& settings, DriveComboBox& mainDrive, DirectoryListBox& mainDirectory,
               const std::string& initialDirectory, const PictureLoader* pictures)
    : Image1(pictures), settings_(settings), mainDrive_(mainDrive), mainDirectory_(mainDirectory) {
    FileListBox1.Mask.initialize("*.JPG");
    startIn(initialDirectory.empty() ? currentDirectory() : initialDirectory);
    wiring_.add(chainFileControls(DriveComboBox1, DirectoryListBox1, FileListBox1));

    wiring_ += DirectoryListBox1.Directory.onChange([this] { DirectoryListBox1Change(); });
    wiring_ += FileListBox1.onChange([this] { FileListBox1Change(); });
    wiring_ += ComboBox1.Text.onChange([this] { ComboBox1Change(); });
    wiring_ += CheckBox1.Checked.onChange([this] { CheckBox1Click(); });
    wiring_ += CheckBox2.Checked.onChange([this] { CheckBox2Click(); });
    wiring_ += CheckBox3.Checked.onChange([this] { CheckBox3Click(); });
    wiring_ += Button1.OnClick.wire([this] { Button1Click(); });
    wiring_ += Button2.OnClick.wire([this] { Button2Click(); });

    // The boxes start checked; their on actions make the picture look as they say. Centring first:
    // its auto-size would otherwise undo the zoom's fill of the box.
    CheckBox2Click();
    CheckBox1Click();
    CheckBox3Click();
}

std::string TForm5::currentDirectory() {
    try {
        return absolutePath("");
    } catch (const PlatformError&) {
        // A current directory that is gone is looked for again when the window is first shown.
        return {};
    }
}

void TForm5::startIn(const std::string& directory) {
    if (directory.empty()) return;
    startFileControls(DriveComboBox1, DirectoryListBox1, FileListBox1, absolutePath(directory));
}

void TForm5::FormShow() {
    Visible = true;
    if (listed_) return;
    listed_ = true;
    // Created where no current directory could be read: the one there is now, as a directory change.
    if (DirectoryListBox1.Directory().empty())
        DirectoryListBox1.setDirectory(absolutePath(""));
    else
        FileListBox1.refresh();
}

void TForm5::close() {
    try {
        FormClose();
    } catch (...) {
        Visible = false;
        throw;
    }
    Visible = false;
}

void TForm5::ComboBox1Change() {
    FileListBox1.Mask = "*." + ComboBox1.Text();
}

void TForm5::FileListBox1Change() {
    int index = FileListBox1.itemIndex();
    if (index < 0) return;
    Image1.load(joinPath(FileListBox1.Directory(), FileListBox1.items()[std::size_t(index)]));
}

void TForm5::DirectoryListBox1Change() {
    StatusBar1.panel(0) = viewer_texts::directoryPanel(DirectoryListBox1.Directory());
}

void TForm5::Button1Click() {
    close();
}

void TForm5::Button2Click() {
    mainDrive_.Drive = DriveComboBox1.Drive();
    mainDirectory_.setDirectory(DirectoryListBox1.Directory());
}

void TForm5::FormClose() {
    settings_.save();
}

void TForm5::switchHints(bool on) {
    Control* hinted[] = {&DirectoryListBox1, &DriveComboBox1, &Button1,   &Button2,
                         &CheckBox1,         &CheckBox2,      &CheckBox3, &ComboBox1};
    for (Control* c : hinted)
        c->ShowHint = on;
}

} // namespace kd2
