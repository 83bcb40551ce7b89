// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "player/sound_file.h"

#include <cstddef>
#include <string>

struct sf_private_tag;

namespace kd2 {

// A WAV file read as it plays: the header at opening, then the frames a few at a time, so what it
// holds in memory does not depend on the length of the recording. Every sample encoding the decoder
// knows is read as 32-bit float.
class WavStream : public SoundFile {
  public:
    // Throws EMCIDeviceError with the decoder's own text when the file cannot be read as WAV.
    explicit WavStream(const std::string& path);
    ~WavStream() override;
    WavStream(const WavStream&) = delete;
    WavStream& operator=(const WavStream&) = delete;

    long long frames() const override { return frames_; }
    int rate() const override { return rate_; }
    int channels() const override { return channels_; }
    std::size_t read(float* out, std::size_t count) override;
    bool seek(long long frame) override;

  private:
    sf_private_tag* file_ = nullptr;
    long long frames_ = 0;
    int rate_ = 0;
    int channels_ = 0;
};

// The WAV decoder for the media device.
std::unique_ptr<SoundFile> readWav(const std::string& path);

} // namespace kd2
