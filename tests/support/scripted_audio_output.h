// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "player/audio_output.h"

#include <cstddef>
#include <vector>

namespace kd2::test {

// An output for tests: it plays only when told to, on the caller's thread, and keeps what it was given.
class ScriptedAudioOutput : public AudioOutput {
  public:
    void open(int rate, int channels, Source source) override;
    void resume() override { running_ = true; }
    void pause() override { running_ = false; }
    void close() override;

    // Asks the source for `frames` frames as the sound card would, if the output runs; returns the
    // samples received (empty when paused or closed).
    std::vector<float> play(std::size_t frames);

    bool isOpen() const { return static_cast<bool>(source_); }
    bool running() const { return running_; }
    int rate() const { return rate_; }
    int channels() const { return channels_; }
    int opens() const { return opens_; }

  private:
    Source source_;
    bool running_ = false;
    int rate_ = 0;
    int channels_ = 0;
    int opens_ = 0;
};

} // namespace kd2::test
