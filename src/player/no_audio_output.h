// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "player/audio_output.h"
#include "player/media_error.h"

namespace kd2 {

// Where a player given no sound output plays (an Application built without Devices, as tests of the
// windows' models build it). Opening fails as a device that cannot be opened does.
class NoAudioOutput : public AudioOutput {
  public:
    void open(int, int, Source) override {
        throw EMCIDeviceError(std::string(player_texts::CannotOpenSoundDevice) + ": " +
                              player_texts::NoSoundOutput);
    }
    void resume() override {}
    void pause() override {}
    void close() override {}
};

} // namespace kd2
