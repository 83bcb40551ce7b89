#pragma once

#include <cstddef>
#include <string>

struct sf_private_tag;

namespace kd2 {

// A WAV file read as it plays: the header at opening, then the frames a few at a time, so what it
// holds in memory does not depend on the length of the recording. Every sample encoding the decoder
// knows is read as 32-bit float.
class WavStream {
  public:
    // Throws EMCIDeviceError with the decoder's own text when the file cannot be read as WAV.
    explicit WavStream(const std::string& path);
    ~WavStream();
    WavStream(const WavStream&) = delete;
    WavStream& operator=(const WavStream&) = delete;

    long long frames() const { return frames_; }
    int rate() const { return rate_; }
    int channels() const { return channels_; }

    // Reads up to `count` frames into `out` (count × channels floats); fewer at the end of the data.
    std::size_t read(float* out, std::size_t count);
    // Moves to `frame`, which lies in 0 … frames(). Returns false when the decoder cannot go there.
    bool seek(long long frame);

  private:
    sf_private_tag* file_ = nullptr;
    long long frames_ = 0;
    int rate_ = 0;
    int channels_ = 0;
};

} // namespace kd2
