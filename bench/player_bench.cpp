// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Opens and seeks in a one-hour WAV file with the player's media device, against a one-minute file
// of the same format and against the plain reads of the same bytes, in the same run. Shows that the
// device decodes nothing up front and holds the same memory whatever the length.
#include "bench_support.h"

#include "player/media_device.h"
#include "sound/wav_stream.h"
#include "support/scripted_audio_output.h"

#include <sndfile.h>

#include <cstdio>
#include <fcntl.h>
#include <malloc.h>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace kd2::bench {
namespace {

constexpr int Rate = 44100;
constexpr int Channels = 2;

void writeWav(const std::string& path, long long frames) {
    SF_INFO info{};
    info.samplerate = Rate;
    info.channels = Channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!f) throw std::runtime_error(sf_strerror(nullptr));
    std::vector<short> block(static_cast<std::size_t>(Rate * Channels));
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<short>((i * 37) % 20000 - 10000);
    for (long long done = 0; done < frames; done += Rate)
        sf_writef_short(f, block.data(), std::min<long long>(Rate, frames - done));
    sf_close(f);
}

long long heapInUse() {
    struct mallinfo2 m = mallinfo2();
    return static_cast<long long>(m.uordblks + m.hblkhd);
}

struct Figures {
    double openMs, seekMs, heapBytes;
};

// Open with length, then ten seeks across the file each followed by one buffer of playback.
Figures measure(const std::string& path, long long lengthMs) {
    std::vector<double> opens, seeks;
    double heap = 0;
    for (int rep = 0; rep < 7; ++rep) {
        auto output = std::make_unique<test::ScriptedAudioOutput>();
        test::ScriptedAudioOutput& out = *output;
        MediaDevice device(std::move(output), readWav);
        device.FileName = path;
        long long before = heapInUse();
        opens.push_back(milliseconds([&] {
            device.Open();
            if (device.Length() != lengthMs) throw std::runtime_error("wrong length");
        }));
        heap = static_cast<double>(heapInUse() - before);
        seeks.push_back(milliseconds([&] {
                            for (int k = 1; k <= 10; ++k) {
                                device.Seek(lengthMs * k / 11);
                                device.Play();
                                out.play(2048);
                            }
                        }) /
                        10);
    }
    return {median(opens), median(seeks), heap};
}

// The floor of an open: the header's bytes read with plain calls.
double plainHeaderRead(const std::string& path) {
    std::vector<double> t;
    char buffer[4096];
    for (int rep = 0; rep < 7; ++rep)
        t.push_back(milliseconds([&] {
            int fd = ::open(path.c_str(), O_RDONLY);
            if (::read(fd, buffer, sizeof buffer) <= 0) throw std::runtime_error("read");
            ::close(fd);
        }));
    return median(t);
}

// The floor of a seek: one buffer's bytes read at the same offsets.
double plainBufferRead(const std::string& path, long long lengthMs) {
    std::vector<double> t;
    std::vector<char> buffer(2048 * Channels * 2);
    int fd = ::open(path.c_str(), O_RDONLY);
    for (int rep = 0; rep < 7; ++rep)
        t.push_back(milliseconds([&] {
                        for (int k = 1; k <= 10; ++k) {
                            off_t at = 44 + (lengthMs * k / 11) * Rate / 1000 * Channels * 2;
                            if (::pread(fd, buffer.data(), buffer.size(), at) <= 0)
                                throw std::runtime_error("pread");
                        }
                    }) /
                    10);
    ::close(fd);
    return median(t);
}

double fullDecode(const std::string& path) {
    return milliseconds([&] {
        SF_INFO info{};
        SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
        std::vector<float> buffer(65536 * Channels);
        while (sf_readf_float(f, buffer.data(), 65536) > 0) {
        }
        sf_close(f);
    });
}

} // namespace
} // namespace kd2::bench

int main() {
    using namespace kd2::bench;
    ScratchDir dir("player");
    std::string minute = dir.file("minute.wav"), hour = dir.file("hour.wav");
    writeWav(minute, 60LL * Rate);
    writeWav(hour, 3600LL * Rate);

    Figures m = measure(minute, 60000), h = measure(hour, 3600000);
    double headerFloor = plainHeaderRead(hour), bufferFloor = plainBufferRead(hour, 3600000);
    double decode = fullDecode(hour);

    std::printf("WAV 44.1 kHz stereo 16-bit            one minute   one hour   ratio hour/minute\n");
    std::printf("open + length (ms)                    %10.3f %10.3f %10.2f\n", m.openMs, h.openMs,
                h.openMs / m.openMs);
    std::printf("seek + one buffer (ms)                %10.3f %10.3f %10.2f\n", m.seekMs, h.seekMs,
                h.seekMs / m.seekMs);
    std::printf("heap held while open (bytes)          %10.0f %10.0f %10.2f\n", m.heapBytes, h.heapBytes,
                h.heapBytes / m.heapBytes);
    std::printf("one hour: open / plain header read    %10.2f\n", h.openMs / headerFloor);
    std::printf("one hour: seek / plain buffer pread   %10.2f\n", h.seekMs / bufferFloor);
    std::printf("one hour: open / full decode          %10.5f  (full decode %.0f ms)\n", h.openMs / decode,
                decode);
    return 0;
}
