// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "player/audio_output.h"
#include "player/sound_file.h"

#include <memory>
#include <string>

// The sound module: the player's WAV decoder and the desktop's sound output, with the libraries
// they link (libsndfile and its codecs, SDL and the sound servers' clients), loaded by the window
// only when the player first needs them. It lies beside the window module.
namespace kd2 {
inline constexpr const char* SoundModuleFile = "libkodrava2-sound.so";
inline constexpr const char* SoundEntryName = "kodrava2_sound";
struct SoundModule {
    std::unique_ptr<SoundFile> (*readWav)(const std::string& path);
    std::unique_ptr<AudioOutput> (*makeOutput)();
};
using SoundEntry = SoundModule();
} // namespace kd2
