// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "player/media_device.h"
#include "sound/wav_stream.h"
#include "support/scripted_audio_output.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <memory>

namespace kd2::test {

// A scripted output, and a reference to it kept after it has been handed over.
struct ScriptedOutput {
    std::unique_ptr<ScriptedAudioOutput> owned = std::make_unique<ScriptedAudioOutput>();
    ScriptedAudioOutput& output = *owned;
    std::unique_ptr<AudioOutput> handOver() { return std::move(owned); }
};

// A media device playing into a scripted output: playback advances only when the test plays.
struct ScriptedDevice {
    ScriptedOutput scripted;
    ScriptedAudioOutput* output = &scripted.output;
    MediaDevice device{scripted.handOver(), readWav};
};

// A test of the media device over recordings it writes into its own directory.
class ScriptedDeviceTest : public ::testing::Test {
  protected:
    TempDir dir;
    ScriptedDevice scripted;
    ScriptedAudioOutput* output = scripted.output;
    MediaDevice& device = scripted.device;
};

} // namespace kd2::test
