// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "player/audio_output.h"

#include <cstdint>

namespace kd2 {

// The desktop's sound output through SDL. SDL calls the source from its audio thread; SDL's driver
// is chosen as SDL chooses it (SDL_AUDIODRIVER; tests use its "disk" driver).
class SdlAudioOutput : public AudioOutput {
  public:
    SdlAudioOutput() = default;
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    void open(int rate, int channels, Source source) override;
    void resume() override;
    void pause() override;
    void close() override;

  private:
    static void fill(void* self, std::uint8_t* stream, int bytes);

    std::uint32_t device_ = 0;
    int channels_ = 0;
    Source source_;
};

} // namespace kd2
