// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "sound_module.h"

#include "sound/sdl_audio_output.h"
#include "sound/wav_stream.h"

namespace {
std::unique_ptr<kd2::AudioOutput> makeSdlOutput() {
    return std::make_unique<kd2::SdlAudioOutput>();
}
} // namespace

// Exported by name: the only symbol of the sound module that the window looks up.
extern "C" __attribute__((visibility("default"))) kd2::SoundModule kodrava2_sound() {
    return {&kd2::readWav, &makeSdlOutput};
}
