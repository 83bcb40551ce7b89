// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "support/scripted_audio_output.h"

namespace kd2::test {

// Plays a source by hand: open leaves the output stopped, so play gives samples only after resume,
// and none after pause or close.
void ScriptedAudioOutput::open(int rate, int channels, Source source) {
    source_ = std::move(source);
    rate_ = rate;
    channels_ = channels;
    running_ = false;
    ++opens_;
}

void ScriptedAudioOutput::close() {
    source_ = nullptr;
    running_ = false;
}

std::vector<float> ScriptedAudioOutput::play(std::size_t frames) {
    if (!source_ || !running_) return {};
    // Sized in samples: 10 frames of 2 channels make 20 floats.
    std::vector<float> samples(frames * static_cast<std::size_t>(channels_));
    source_(samples.data(), frames);
    return samples;
}

} // namespace kd2::test
