// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "gui/deferred_sound.h"

#include "gui/module_loader.h"
#include "sound_module.h"

#include <string>

namespace kd2::gui {
namespace {

// Fetches the sound module's functions once, on first use, and serves both the audio output and
// the WAV reader from that one copy. Creating either wrapper loads nothing; opening the output or
// reading a file does.
const SoundModule& soundModule() {
    static const SoundModule module =
        reinterpret_cast<SoundEntry*>(moduleEntry(SoundModuleFile, SoundEntryName))();
    return module;
}

class DeferredAudioOutput : public AudioOutput {
  public:
    void open(int rate, int channels, Source source) override {
        // Made on the first open and kept through close, so a later open reuses it; until then
        // resume, pause and close do nothing.
        if (!output_) output_ = soundModule().makeOutput();
        output_->open(rate, channels, std::move(source));
    }
    void resume() override {
        if (output_) output_->resume();
    }
    void pause() override {
        if (output_) output_->pause();
    }
    void close() override {
        if (output_) output_->close();
    }

  private:
    std::unique_ptr<AudioOutput> output_;
};

} // namespace

std::unique_ptr<AudioOutput> deferredAudioOutput() {
    return std::make_unique<DeferredAudioOutput>();
}

SoundFileReader deferredWavReader() {
    return [](const std::string& path) { return soundModule().readWav(path); };
}

} // namespace kd2::gui
