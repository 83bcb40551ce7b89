// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "sound/sdl_audio_output.h"

#include "player/media_error.h"

#include <SDL.h>

namespace kd2 {

SdlAudioOutput::~SdlAudioOutput() {
    close();
}

namespace {

EMCIDeviceError deviceError() {
    return EMCIDeviceError(std::string(player_texts::CannotOpenSoundDevice) + ": " + SDL_GetError());
}

// About a twentieth of a second of frames, as a power of two: short enough that pausing and closing,
// which wait for a buffer, stay quick at any rate, even the lowest a header may give.
Uint16 bufferFrames(int rate) {
    int frames = 1;
    while (frames < rate / 20 && frames < 4096)
        frames *= 2;
    return static_cast<Uint16>(frames);
}

} // namespace

void SdlAudioOutput::open(int rate, int channels, Source source) {
    close();
    // SDL would otherwise take over SIGINT and SIGTERM, and the program would no longer end on them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw deviceError();
    source_ = std::move(source);
    channels_ = channels;
    SDL_AudioSpec wanted{};
    wanted.freq = rate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = static_cast<Uint8>(channels);
    wanted.samples = bufferFrames(rate);
    wanted.callback = &SdlAudioOutput::fill;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to what the hardware takes, so the source always fills
    // the format it was opened with.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device_ == 0) {
        EMCIDeviceError error = deviceError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw error;
    }
}

void SdlAudioOutput::resume() {
    if (device_) SDL_PauseAudioDevice(device_, 0);
}

void SdlAudioOutput::pause() {
    // SDL takes the device's lock here, so a fill under way ends before this returns.
    if (device_) SDL_PauseAudioDevice(device_, 1);
}

void SdlAudioOutput::close() {
    if (!device_) return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::fill(void* self, std::uint8_t* stream, int bytes) {
    auto& out = *static_cast<SdlAudioOutput*>(self);
    std::size_t frames = static_cast<std::size_t>(bytes) / (sizeof(float) * out.channels_);
    out.source_(reinterpret_cast<float*>(stream), frames);
}

} // namespace kd2
