// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "player/player_form.h"

#include "file_system/directory.h"
#include "messages/errors.h"
#include "player/time_text.h"

#include <algorithm>
#include <climits>

namespace kd2 {
namespace {

// The process's current directory; the root when it has none (started in a directory since removed).
std::string startDirectory() {
    try {
        return absolutePath("");
    } catch (const PlatformError&) {
        return "/";
    }
}

} // namespace

TForm6::TForm6(MainWindowLinks main, std::unique_ptr<AudioOutput> output, SoundFileReader read)
    : MediaPlayer1(std::move(output), std::move(read)), settings_(main.settings), mainDrive_(main.drive),
      mainDirectory_(main.directory), dialogs_(main.dialogs) {
    FileListBox1.Mask.initialize("*.wav");
    // Where the main window starts, which is the folder the tool was opened on, if it was.
    const std::string& mainStart = main.directory.Directory();
    // The controls are filled before wire() connects them, so none of this form's handlers run
    // during construction.
    startFileControls(DriveComboBox1, DirectoryListBox1, FileListBox1,
                      mainStart.empty() ? startDirectory() : mainStart);
    // The window starts at its full width with the files in view, so only Schovaj1 has something
    // to do. The two menu items then enable each other in turn.
    Zobrazsbory1.Enabled = false;
    wire();
}

void TForm6::wire() {
    wiring_.add(chainFileControls(DriveComboBox1, DirectoryListBox1, FileListBox1));
    wiring_ += Button1.OnClick.wire([this] { Button1Click(); });
    wiring_ += Button2.OnClick.wire([this] { Button2Click(); });
    wiring_ += Button3.OnClick.wire([this] { Button3Click(); });
    wiring_ += Button4.OnClick.wire([this] { Button4Click(); });
    wiring_ += Button5.OnClick.wire([this] { Button5Click(); });
    wiring_ += Button6.OnClick.wire([this] { Button6Click(); });
    wiring_ += Button7.OnClick.wire([this] { Button7Click(); });
    // This follows the value, not the mouse: when setMax pulls the position down for a shorter
    // recording, Label3 is updated too.
    wiring_ += TrackBar1.Position.onChange([this] { TrackBar1Change(); });
    wiring_ += Timer1.OnTimer.wire([this] { Timer1Timer(); });
    wiring_ += Timer2.OnTimer.wire([this] { Timer2Timer(); });
    wiring_ += CheckBox1.Checked.onChange([this] { CheckBox1Click(); });
    wiring_ += CheckBox2.Checked.onChange([this] { CheckBox2Click(); });
    wiring_ += Schovaj1.OnClick.wire([this] { Schovaj1Click(); });
    wiring_ += Zobrazsbory1.OnClick.wire([this] { Zobrazsbory1Click(); });
}

std::string TForm6::selectedPath() const {
    int index = FileListBox1.itemIndex();
    // With nothing selected the path is empty, and Button1Click then returns before it touches the
    // device.
    if (index < 0) return {};
    return joinPath(FileListBox1.Directory(), FileListBox1.items()[static_cast<std::size_t>(index)]);
}

void TForm6::showStateLabels(Colour play, Colour pause, Colour stop) {
    Label4.FontColour = play;
    Label5.FontColour = pause;
    Label6.FontColour = stop;
}

void TForm6::Button1Click() {
    std::string path = selectedPath();
    if (path.empty()) return;
    Timer2.Enabled = true;
    MediaPlayer1.FileName = path;
    // Open throws when the file cannot be opened. The lengths, captions and buttons set below then
    // keep their earlier state.
    MediaPlayer1.Open();
    MediaPlayer1.setTimeFormatMilliseconds();
    // Whole seconds, rounded down: 61 999 ms gives 61. The track bar and the gauge count in the
    // same unit.
    TotalSecs = static_cast<std::int32_t>(std::min<long long>(MediaPlayer1.Length() / 1000, INT_MAX));
    Label1.Caption = timeText(TotalSecs);
    TrackBar1.setMax(TotalSecs);
    setGaugeMax(Gauge1, TotalSecs);
    Label10.FontColour = Colour::Lime;
    Label10.Caption = path;
    Button2.Enabled = true;
    Button3.Enabled = true;
    Button5.Enabled = true;
    // Button4 is not enabled above because both branches set it: playing enables it, stopping
    // disables it.
    if (CheckBox2.Checked())
        Button3Click();
    else
        Button5Click();
}

void TForm6::Button3Click() {
    Button4.Enabled = true;
    // Stopping switches this timer off, so each start has to switch it on again.
    Timer2.Enabled = true;
    Timer1.Enabled = false;
    // The blinking may have stopped while the label was hidden, so it is shown again explicitly.
    Label10.Visible = true;
    Label10.FontColour = Colour::Lime;
    MediaPlayer1.Play();
    showStateLabels(Colour::Lime, Colour::Maroon, Colour::Maroon);
}

void TForm6::Button4Click() {
    Timer1.Enabled = true;
    Label10.FontColour = Colour::Yellow;
    // MediaDevice::Pause would resume a paused device. With the button disabled, a second press
    // cannot do that, and playback goes on through Button3.
    Button4.Enabled = false;
    MediaPlayer1.Pause();
    showStateLabels(Colour::Maroon, Colour::Yellow, Colour::Maroon);
}

void TForm6::Button5Click() {
    Button4.Enabled = false;
    Timer1.Enabled = false;
    Label10.Visible = true;
    Label10.FontColour = Colour::Red;
    MediaPlayer1.Stop();
    showStateLabels(Colour::Maroon, Colour::Maroon, Colour::Red);
    // With the timer off before the device returns to 0, Label2 and Gauge1 keep the last time they
    // showed.
    Timer2.Enabled = false;
    MediaPlayer1.Seek(0);
}

void TForm6::Button2Click() {
    // Widened before multiplying, since the milliseconds may exceed 32 bits. The track bar's
    // maximum was rounded down, so its last second still lies within the recording: 61 becomes 61
    // 000 of 61 999 ms.
    MediaPlayer1.Seek(static_cast<long long>(TrackBar1.Position()) * 1000);
    if (CheckBox1.Checked())
        Button3Click();
    else
        Button4Click();
}

void TForm6::TrackBar1Change() {
    // Moving the bar only shows the time; the device moves when Button2 is pressed.
    Label3.Caption = timeText(TrackBar1.Position());
}

void TForm6::Timer2Timer() {
    // Rounded down just as TotalSecs is, so that the two captions can match: at 61 000 of 61 999
    // ms both read 1:01.
    PlayedSecs = static_cast<std::int32_t>(std::min<long long>(MediaPlayer1.Position() / 1000, INT_MAX));
    setGaugeProgress(Gauge1, PlayedSecs);
    Label2.Caption = timeText(PlayedSecs);
    // The end of the recording shows as soon as the whole seconds played reach the length's.
    if (Label1.Caption() == Label2.Caption()) showStateLabels(Colour::Maroon, Colour::Maroon, Colour::Red);
}

void TForm6::Timer1Timer() {
    // Timer1 runs only while paused; each tick flips the label's visibility.
    BlinkOn = !BlinkOn;
    Label10.Visible = BlinkOn;
}

} // namespace kd2
