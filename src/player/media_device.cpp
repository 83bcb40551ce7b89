// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "player/media_device.h"

#include "player/media_error.h"

#include <algorithm>
#include <cstring>

namespace kd2 {

// Plays a sound file by letting the audio output pull frames through fill() on its own thread,
// while the caller's thread changes mode and position. The mode decides whether fill() reads the
// stream or gives silence, and the stream is touched only under its lock. Operations that move or
// stop playback first halt the output, then change mode or frame, and resume last.
MediaDevice::MediaDevice(std::unique_ptr<AudioOutput> output, SoundFileReader read)
    : output_(std::move(output)), read_(std::move(read)) {}

// Closes the output while the lock and stream that fill() uses still exist.
MediaDevice::~MediaDevice() {
    Close();
}

void MediaDevice::requireOpen() const {
    if (mode_ == MediaMode::NotOpen) throw EMCIDeviceError("No MCI device open");
}

void MediaDevice::Open() {
    Close();
    if (!read_)
        throw EMCIDeviceError(std::string(player_texts::CannotOpenSoundFile) + ": " +
                              player_texts::NoSoundFileDecoder);
    // A reader that throws here leaves the device closed, since the mode changes only at the end.
    std::unique_ptr<SoundFile> stream = read_(FileName);
    frames_ = stream->frames();
    rate_ = stream->rate();
    channels_ = stream->channels();
    frame_ = 0;
    {
        std::lock_guard lock(streamLock_);
        stream_ = std::move(stream);
    }
    try {
        output_->open(rate_, channels_, [this](float* out, std::size_t n) { fill(out, n); });
    } catch (...) {
        std::lock_guard lock(streamLock_);
        stream_.reset();
        throw;
    }
    mode_ = MediaMode::Stopped;
}

long long MediaDevice::Length() const {
    // Also keeps the division below from meeting the initial rate of 0.
    requireOpen();
    // Rounds down: 110250 frames at 44100 a second are 2500 ms.
    return frames_ * 1000 / rate_;
}

long long MediaDevice::Position() const {
    if (mode_ == MediaMode::NotOpen) return 0;
    return frame_ * 1000 / rate_;
}

void MediaDevice::Play() {
    requireOpen();
    halt();
    if (AutoRewind && Position() == Length()) seekFrame(0);
    // Set before resuming, because fill() gives silence in any other mode.
    mode_ = MediaMode::Playing;
    output_->resume();
}

void MediaDevice::Pause() {
    requireOpen();
    if (mode_ == MediaMode::Playing) {
        halt();
        mode_ = MediaMode::Paused;
    } else if (mode_ == MediaMode::Paused) {
        mode_ = MediaMode::Playing;
        output_->resume();
    }
}

void MediaDevice::Stop() {
    requireOpen();
    halt();
    mode_ = MediaMode::Stopped;
}

void MediaDevice::Seek(long long ms) {
    requireOpen();
    halt();
    mode_ = MediaMode::Stopped;
    // Rounding may stop short of the end: 44101 frames at 44100 a second last 1000 ms, and seeking
    // there gives frame 44100. Position() still equals Length(), so Play() rewinds.
    long long frame = std::clamp(ms, 0LL, Length()) * rate_ / 1000;
    seekFrame(std::min(frame, frames_));
}

void MediaDevice::Close() {
    if (mode_ == MediaMode::NotOpen) return;
    mode_ = MediaMode::NotOpen;
    // Called without the lock, which fill() may be waiting for; the stream goes only afterwards.
    output_->close();
    std::lock_guard lock(streamLock_);
    stream_.reset();
}

// Never called with the stream's lock held: the output may be waiting for that lock inside fill().
void MediaDevice::halt() {
    output_->pause();
}

void MediaDevice::seekFrame(long long frame) {
    std::lock_guard lock(streamLock_);
    // A failed seek keeps the old position.
    if (stream_->seek(frame)) frame_ = frame;
}

void MediaDevice::fill(float* out, std::size_t frames) {
    std::size_t samples = frames * static_cast<std::size_t>(channels_);
    std::size_t got = 0;
    {
        std::lock_guard lock(streamLock_);
        if (stream_ && mode_ == MediaMode::Playing) {
            got = stream_->read(out, frames);
            frame_ += static_cast<long long>(got);
            // A file whose data ends before its header says ends there too: the device is at its end.
            if (got < frames || frame_ >= frames_) {
                // Moving to the full length makes Position() equal Length(), which Play() needs to
                // see in order to rewind.
                frame_ = frames_;
                mode_ = MediaMode::Stopped;
            }
        }
    }
    // Silence fills whatever was not read: for 512 stereo frames with 200 read, 400 samples stay
    // and 624 become zero.
    std::memset(out + got * channels_, 0, (samples - got * channels_) * sizeof(float));
}

} // namespace kd2
