// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace kd2 {

// A recording read as it plays: its format at opening, then the frames a few at a time, as 32-bit
// float.
class SoundFile {
  public:
    virtual ~SoundFile() = default;
    virtual long long frames() const = 0;
    virtual int rate() const = 0;
    virtual int channels() const = 0;
    // Reads up to `count` frames into `out` (count × channels floats); fewer at the end of the data.
    virtual std::size_t read(float* out, std::size_t count) = 0;
    // Moves to `frame`, which lies in 0 … frames(). Returns false when the decoder cannot go there.
    virtual bool seek(long long frame) = 0;
};

// Opens a recording; throws EMCIDeviceError with the decoder's own text when it cannot. The window's
// start gives the WAV decoder; without one, nothing opens.
using SoundFileReader = std::function<std::unique_ptr<SoundFile>(const std::string& path)>;

} // namespace kd2
