// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "controls/dispatch.h"
#include "support/scripted_dialogs.h"
#include "player/player_form.h"
#include "player/player_texts.h"
#include "player/scripted_device.h"
#include "player/wav_fixture.h"
#include "sound/wav_stream.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <stdexcept>
#include <unistd.h>

namespace kd2::test {

// What the state table of the window shows: the transport buttons, the timers, the file label and
// the three state labels.
struct PlayerState {
    bool goTo, play, pause, stop;
    bool positionTimer, blinkTimer;
    std::string file;
    Colour fileColour;
    Colour playLabel, pauseLabel, stopLabel;
    bool operator==(const PlayerState&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const PlayerState& s) {
    return os << "buttons " << s.goTo << s.play << s.pause << s.stop << " timers " << s.positionTimer
              << s.blinkTimer << " file '" << s.file << "' colour " << int(s.fileColour) << " labels "
              << int(s.playLabel) << "/" << int(s.pauseLabel) << "/" << int(s.stopLabel);
}

inline PlayerState noFile() {
    return {
        false,       false,          false,          false,      false, false, player_texts::Label10.caption,
        Colour::Red, Colour::Maroon, Colour::Maroon, Colour::Red};
}
inline PlayerState stopped(const std::string& path) {
    return {true, true,        false,          true,           false,      false,
            path, Colour::Red, Colour::Maroon, Colour::Maroon, Colour::Red};
}
inline PlayerState playing(const std::string& path) {
    return {true, true,         true,         true,           true,          false,
            path, Colour::Lime, Colour::Lime, Colour::Maroon, Colour::Maroon};
}
// The position timer is left as it was on entering the pause.
inline PlayerState paused(const std::string& path, bool positionTimer) {
    return {true, true,           false,          true,           positionTimer, true,
            path, Colour::Yellow, Colour::Maroon, Colour::Yellow, Colour::Maroon};
}

// Starts the test in `directory`, and leaves the process in "/", since the test's directories go.
struct StartIn {
    explicit StartIn(const std::string& directory) {
        if (::chdir(directory.c_str()) != 0) throw std::runtime_error("cannot enter " + directory);
    }
    ~StartIn() { (void)::chdir("/"); }
};

// A player window on a scripted sound output, over its own settings list and main-window controls.
class PlayerTest : public ::testing::Test {
  protected:
    TempDir sounds;
    TempDir home;
    ScriptedDialogs dialogs;
    Prop<CursorShape> cursor;
    StoredSettings settings{home.file("kd2.sys"), LineList(15, "False")};
    DriveComboBox mainDrive{""};
    DirectoryListBox mainDirectory{""};
    StartIn startIn{home.path()};
    ScriptedOutput scripted;
    ScriptedAudioOutput& output = scripted.output;
    TForm6 form{{settings, mainDrive, mainDirectory, dialogs}, scripted.handOver(), readWav};

    PlayerState state() const {
        return {form.Button2.Enabled(),   form.Button3.Enabled(),    form.Button4.Enabled(),
                form.Button5.Enabled(),   form.Timer2.Enabled(),     form.Timer1.Enabled(),
                form.Label10.Caption(),   form.Label10.FontColour(), form.Label4.FontColour(),
                form.Label5.FontColour(), form.Label6.FontColour()};
    }
    // A recording of `ms` milliseconds at 8 kHz in the browsed directory.
    std::string wav(const std::string& name, long long ms) {
        std::string path = sounds.file(name);
        writeWav(path, {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, ms * 8});
        return path;
    }
    // Browses to the sound directory, selects `name` in the file list and presses "Vyber zo zoznamu >".
    void choose(const std::string& name) {
        form.DirectoryListBox1.setDirectory(sounds.path());
        form.FileListBox1.refresh();
        const auto& items = form.FileListBox1.items();
        auto it = std::find(items.begin(), items.end(), name);
        ASSERT_NE(it, items.end()) << name;
        form.FileListBox1.select(static_cast<int>(it - items.begin()));
        press(form.Button1);
    }
    // As the window's events run: through the application's general error handler.
    void press(Button& button) {
        runHandler([&] { button.click(); }, dialogs, cursor);
    }
    void tick(Timer& timer) {
        runHandler([&] { timer.tick(); }, dialogs, cursor);
    }
    // Lets the sound card take `ms` milliseconds of an 8 kHz recording.
    void playFor(long long ms) { output.play(static_cast<std::size_t>(ms * 8)); }
};

} // namespace kd2::test
