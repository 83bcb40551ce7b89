// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <cstddef>
#include <functional>

namespace kd2 {

// Where the media device's sound goes. The output asks its source for interleaved 32-bit float
// frames whenever it needs more, from a thread of its own while it runs.
class AudioOutput {
  public:
    using Source = std::function<void(float* frames, std::size_t count)>;

    virtual ~AudioOutput() = default;
    // Prepares the output for this format, paused. Throws EMCIDeviceError when it cannot.
    virtual void open(int rate, int channels, Source source) = 0;
    virtual void resume() = 0;
    // When it returns, the source is not running and is not asked again until resume().
    virtual void pause() = 0;
    // Nothing happens when the output is not open.
    virtual void close() = 0;
};

} // namespace kd2
