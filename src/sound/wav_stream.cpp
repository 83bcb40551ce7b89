// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "sound/wav_stream.h"

#include "player/media_error.h"

#include <sndfile.h>

namespace kd2 {
namespace {

bool isWavContainer(int format) {
    int major = format & SF_FORMAT_TYPEMASK;
    return major == SF_FORMAT_WAV || major == SF_FORMAT_WAVEX || major == SF_FORMAT_RF64;
}

// The decoder's own text after ours; with none, the device's plain "Unknown error code".
EMCIDeviceError openError(const char* text) {
    if (!text || !*text) return EMCIDeviceError("Unknown error code");
    return EMCIDeviceError(std::string(player_texts::CannotOpenSoundFile) + ": " + text);
}

} // namespace

WavStream::WavStream(const std::string& path) {
    SF_INFO info{};
    file_ = sf_open(path.c_str(), SFM_READ, &info);
    if (!file_) throw openError(sf_strerror(nullptr));
    // The decoder reads many containers; the wave device plays only the WAV family, whatever the
    // file's name says.
    if (!isWavContainer(info.format) || info.channels <= 0 || info.samplerate <= 0 || info.frames < 0) {
        sf_close(file_);
        file_ = nullptr;
        throw openError(sf_error_number(SF_ERR_UNRECOGNISED_FORMAT));
    }
    frames_ = info.frames;
    rate_ = info.samplerate;
    channels_ = info.channels;
}

WavStream::~WavStream() {
    if (file_) sf_close(file_);
}

std::size_t WavStream::read(float* out, std::size_t count) {
    sf_count_t got = sf_readf_float(file_, out, static_cast<sf_count_t>(count));
    return got > 0 ? static_cast<std::size_t>(got) : 0;
}

bool WavStream::seek(long long frame) {
    return sf_seek(file_, frame, SEEK_SET) == frame;
}

std::unique_ptr<SoundFile> readWav(const std::string& path) {
    return std::make_unique<WavStream>(path);
}

} // namespace kd2
