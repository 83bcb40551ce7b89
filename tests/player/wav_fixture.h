// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include <sndfile.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace kd2::test {

// The shape of a recording a test writes with the decoder's own library.
struct WavShape {
    int format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    int channels = 1;
    int rate = 8000;
    long long frames = 8000;
};

// A saw tooth that differs from channel to channel, well inside full scale.
inline std::vector<double> sawTooth(long long frames, int channels) {
    std::vector<double> samples(static_cast<std::size_t>(frames * channels));
    for (long long f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c)
            samples[static_cast<std::size_t>(f * channels + c)] = ((f * 7 + c * 31) % 200 - 100) / 128.0;
    return samples;
}

// Writes a recording of this shape to `path`.
inline void writeWav(const std::string& path, const WavShape& shape) {
    SF_INFO info{};
    info.samplerate = shape.rate;
    info.channels = shape.channels;
    info.format = shape.format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) throw std::runtime_error(std::string("cannot write the fixture: ") + sf_strerror(nullptr));
    const long long chunk = 65536;
    for (long long done = 0; done < shape.frames; done += chunk) {
        long long n = std::min(chunk, shape.frames - done);
        auto samples = sawTooth(n, shape.channels);
        sf_writef_double(file, samples.data(), n);
    }
    sf_close(file);
}

// The file's samples as 32-bit float, the way the player reads them, from frame `from` on.
inline std::vector<float> samplesOf(const std::string& path, long long from = 0) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) throw std::runtime_error(std::string("cannot read the fixture: ") + sf_strerror(nullptr));
    sf_seek(file, from, SEEK_SET);
    std::vector<float> samples(static_cast<std::size_t>((info.frames - from) * info.channels));
    sf_count_t got = sf_readf_float(file, samples.data(), info.frames - from);
    samples.resize(static_cast<std::size_t>(got * info.channels));
    sf_close(file);
    return samples;
}

} // namespace kd2::test
