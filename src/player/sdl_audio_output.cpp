#include "player/sdl_audio_output.h"

#include "player/media_error.h"

#include <SDL.h>

namespace kd2 {

SdlAudioOutput::~SdlAudioOutput() {
    close();
}

void SdlAudioOutput::open(int rate, int channels, Source source) {
    close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw EMCIDeviceError(SDL_GetError());
    source_ = std::move(source);
    channels_ = channels;
    SDL_AudioSpec wanted{};
    wanted.freq = rate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = static_cast<Uint8>(channels);
    wanted.samples = 2048;
    wanted.callback = &SdlAudioOutput::fill;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to what the hardware takes, so the source always fills
    // the format it was opened with.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device_ == 0) {
        EMCIDeviceError error(SDL_GetError());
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
