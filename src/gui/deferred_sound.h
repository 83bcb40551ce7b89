// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "player/audio_output.h"
#include "player/sound_file.h"

#include <memory>

namespace kd2::gui {

// The player's sound output and WAV reader from the sound module, which is loaded when the player
// first opens a file: the window starts without the sound stack. A module that cannot be loaded is
// reported as a platform error naming it.
std::unique_ptr<AudioOutput> deferredAudioOutput();
SoundFileReader deferredWavReader();

} // namespace kd2::gui
