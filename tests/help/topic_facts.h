// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "help/help_topics.h"
#include "main_window/form_fixture.h"
#include "support/recording_printer.h"
#include "support/scripted_audio_output.h"
#include "viewer/picture.h"

#include <string>
#include <string_view>
#include <vector>

namespace kd2::test {

// The text of the topic whose label reads `caption`.
std::string topicText(std::string_view caption);
// A caption as the help writes it: without its accelerator's "&", blanks single.
std::string singleSpaced(const std::string& caption);
// Fails the test unless that topic holds `words`: the words a check holds.
void says(std::string_view caption, const std::string& words);

// Pictures of the size their name gives ("1000x800.jpg"), none of them read from a file.
class SizedPictures : public PictureLoader {
  public:
    LoadedPicture load(const std::string& path, const DecodeProgress& progress,
                       bool progressive) const override;
};

// The help's facts held against the windows' models, one test a topic. A check first names the words
// of its topic that it holds (says), then makes the models show them true; so neither the help nor the
// behaviour can change without the other.
class TopicFacts : public FormTest {
  protected:
    RecordingPrinter printer;
    SizedPictures pictures;
    // Playback advances only when a test plays; owned by the player.
    ScriptedAudioOutput* sound = nullptr;
    // The side windows the main window opened, by the hint of what opens them.
    std::vector<std::string> opened;

    void SetUp() override;
    Devices devices() override;

    // "Ulož" into `path`; "Načítaj" of `path`.
    void saveRegister(const std::string& path);
    void importRegister(const std::string& path);
    // Settings lines as their menu items set them.
    void choose(MenuItem& item) {
        act([&] { item.click(); });
    }
    // What a user's file manager does to an entry of `d`.
    static void renameByHand(const TempDir& d, const char* from, const char* to);
    // A recording of `seconds` in `d`, which the player reads as silence of that length.
    static std::string recording(const TempDir& d, const std::string& name, int seconds);
};

} // namespace kd2::test
