// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#pragma once

#include "player/audio_output.h"
#include "player/sound_file.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

namespace kd2 {

enum class MediaMode { NotOpen, Stopped, Playing, Paused };

// The media device that plays one WAV file: lengths and positions in milliseconds, playback running
// on by itself in the output's thread while the caller goes on. Play, pause, stop, seek and length
// need an open device and otherwise throw EMCIDeviceError("No MCI device open"); position, the time
// format and close do not. Open is the only operation that reports a failure of the device itself.
class MediaDevice {
  public:
    // `read` opens the files; without it, Open fails as for a file that cannot be read.
    explicit MediaDevice(std::unique_ptr<AudioOutput> output, SoundFileReader read = {});
    ~MediaDevice();
    MediaDevice(const MediaDevice&) = delete;
    MediaDevice& operator=(const MediaDevice&) = delete;

    std::string FileName;
    // A device standing at its end plays again from the start.
    bool AutoRewind = true;

    // Closes an open device first, then opens FileName. Throws EMCIDeviceError when it cannot.
    void Open();
    // Milliseconds are the only time format there is; kept as the call the player makes.
    void setTimeFormatMilliseconds() {}
    long long Length() const;
    // 0 when no device is open.
    long long Position() const;
    MediaMode Mode() const { return mode_; }
    // Plays from the current position and returns at once.
    void Play();
    // Pauses a playing device, resumes a paused one, leaves any other alone.
    void Pause();
    void Stop();
    // Moves to `ms` (within the recording); the device is stopped there.
    void Seek(long long ms);
    void Close();

  private:
    void requireOpen() const;
    void halt();
    void seekFrame(long long frame);
    // Runs in the output's thread.
    void fill(float* out, std::size_t frames);

    std::unique_ptr<AudioOutput> output_;
    SoundFileReader read_;
    // The stream is read by the output's thread and moved by the caller's; the lock keeps them apart.
    std::mutex streamLock_;
    std::unique_ptr<SoundFile> stream_;
    long long frames_ = 0;
    int rate_ = 0;
    int channels_ = 0;
    std::atomic<long long> frame_{0};
    std::atomic<MediaMode> mode_{MediaMode::NotOpen};
};

using TMediaPlayer = MediaDevice;

} // namespace kd2
