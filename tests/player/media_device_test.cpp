// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "player/media_device.h"
#include "player/media_error.h"
#include "player/scripted_device.h"
#include "player/wav_fixture.h"
#include "support/temp_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace kd2::test {
namespace {

// Takes the media device through opening, playing, pausing, seeking, stopping and closing, and
// compares what the scripted output receives with the samples decoded from the same file. No real
// time passes: the position follows from the frames a test asks the output for, so 12000 frames at
// 8000 Hz are exactly 1500 ms. A test writes a file with wav, opens it with open, starts it itself
// and pulls chunks directly or through playToEnd.
class MediaDeviceTest : public ScriptedDeviceTest {
  protected:
    std::string wav(const std::string& name, const WavShape& shape) {
        std::string path = dir.file(name);
        writeWav(path, shape);
        return path;
    }
    void open(const std::string& path) {
        device.FileName = path;
        device.Open();
    }
    // Plays until the device stops by itself; the number of frames the output asked for is bounded,
    // so a device that never ends fails instead of hanging.
    std::vector<float> playToEnd(std::size_t chunk = 1000, int maxChunks = 100000) {
        std::vector<float> all;
        // With the defaults the limit is 1000 * 100000 frames. Reaching it leaves the device
        // Playing, which the check after the loop reports.
        for (int i = 0; i < maxChunks && device.Mode() == MediaMode::Playing; ++i) {
            auto part = output->play(chunk);
            all.insert(all.end(), part.begin(), part.end());
        }
        EXPECT_EQ(device.Mode(), MediaMode::Stopped);
        return all;
    }
};

TEST_F(MediaDeviceTest, EveryWavEncodingPlaysTheFilesSamples) {
    // Covers plain, floating-point and compressed encodings with 1 to 8 channels and rates from
    // 7000 to 96000 Hz, so nothing in the device may rely on one sample size or rate.
    struct Case {
        const char* name;
        WavShape shape;
    } cases[] = {
        {"u8.wav", {SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 1, 11025, 3000}},
        {"s16.wav", {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 44100, 3001}},
        {"s24.wav", {SF_FORMAT_WAV | SF_FORMAT_PCM_24, 1, 48000, 2999}},
        {"s32.wav", {SF_FORMAT_WAV | SF_FORMAT_PCM_32, 6, 96000, 2500}},
        {"float.wav", {SF_FORMAT_WAV | SF_FORMAT_FLOAT, 2, 22050, 3000}},
        {"double.wav", {SF_FORMAT_WAV | SF_FORMAT_DOUBLE, 1, 8000, 1234}},
        {"ima.wav", {SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM, 1, 8000, 4000}},
        {"ms.wav", {SF_FORMAT_WAV | SF_FORMAT_MS_ADPCM, 2, 16000, 4000}},
        {"alaw.wav", {SF_FORMAT_WAV | SF_FORMAT_ALAW, 1, 8000, 3000}},
        {"ulaw.wav", {SF_FORMAT_WAV | SF_FORMAT_ULAW, 2, 8000, 3000}},
        {"gsm.wav", {SF_FORMAT_WAV | SF_FORMAT_GSM610, 1, 8000, 3200}},
        {"ext8.wav", {SF_FORMAT_WAVEX | SF_FORMAT_PCM_16, 8, 32000, 2000}},
        {"rf64.wav", {SF_FORMAT_RF64 | SF_FORMAT_PCM_24, 3, 7000, 2100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = wav(c.name, c.shape);
        auto expected = samplesOf(path);
        open(path);
        EXPECT_EQ(output->rate(), c.shape.rate);
        EXPECT_EQ(output->channels(), c.shape.channels);
        // Counted from the decoded samples and not from the shape, because block codecs such as
        // ADPCM and GSM may pad the sound to whole blocks. The samples are interleaved, hence the
        // division by the channels.
        long long frames = static_cast<long long>(expected.size()) / c.shape.channels;
        // Whole milliseconds, rounded down: 3001 frames at 44100 Hz are 68.
        EXPECT_EQ(device.Length(), frames * 1000 / c.shape.rate);
        device.Play();
        // An uneven chunk size makes the end fall inside a chunk: for 3000 frames the fourth chunk
        // reaches 3108, and the surplus has to be silence.
        auto played = playToEnd(777);
        // Must hold before the comparison, which would otherwise read past the end of the played
        // samples.
        ASSERT_GE(played.size(), expected.size());
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), played.begin()));
        // After the end the output gets silence.
        EXPECT_TRUE(std::all_of(played.begin() + static_cast<long>(expected.size()), played.end(),
                                [](float s) { return s == 0.0f; }));
        EXPECT_EQ(device.Position(), device.Length());
    }
}

TEST_F(MediaDeviceTest, PositionFollowsPlaybackPauseHoldsItAndResumeGoesOn) {
    open(wav("a.wav", {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 80000}));
    EXPECT_EQ(device.Length(), 10000);
    EXPECT_EQ(device.Mode(), MediaMode::Stopped);
    EXPECT_TRUE(output->play(100).empty()) << "an opened device is silent until it plays";

    device.Play();
    EXPECT_EQ(device.Mode(), MediaMode::Playing);
    output->play(8000);
    output->play(4000);
    EXPECT_EQ(device.Position(), 1500);

    device.Pause();
    EXPECT_EQ(device.Mode(), MediaMode::Paused);
    EXPECT_FALSE(output->running());
    EXPECT_TRUE(output->play(4000).empty());
    EXPECT_EQ(device.Position(), 1500);

    // Pause is a toggle: called on a paused device, it resumes.
    device.Pause();
    EXPECT_EQ(device.Mode(), MediaMode::Playing);
    auto samples = output->play(10);
    // Starts at frame 12000, the first one not yet played, so a sample lost or repeated around the
    // pause would show.
    auto expected = samplesOf(device.FileName, 12000);
    EXPECT_TRUE(std::equal(samples.begin(), samples.end(), expected.begin()));

    // Play after a pause continues from the paused position.
    device.Pause();
    device.Play();
    // 12010 frames at 8000 Hz are 1501.25 ms, rounded down.
    EXPECT_EQ(device.Position(), 1501);
}

// The toggle only works between Playing and Paused; it must not start a stopped device.
TEST_F(MediaDeviceTest, PauseLeavesAStoppedDeviceStopped) {
    open(wav("a.wav", {}));
    device.Pause();
    EXPECT_EQ(device.Mode(), MediaMode::Stopped);
    EXPECT_FALSE(output->running());
}

TEST_F(MediaDeviceTest, SeekMovesAndStopsAndPlayGoesOnFromThere) {
    std::string path = wav("a.wav", {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 8000, 80000});
    open(path);
    device.Play();
    output->play(1000);
    device.Seek(7250);
    EXPECT_EQ(device.Mode(), MediaMode::Stopped);
    EXPECT_FALSE(output->running());
    EXPECT_EQ(device.Position(), 7250);
    device.Play();
    auto samples = output->play(50);
    // 7250 ms at 8000 Hz is frame 58000. The offset counts frames and not single samples, which
    // matters here because the file is stereo.
    auto expected = samplesOf(path, 58000);
    EXPECT_TRUE(std::equal(samples.begin(), samples.end(), expected.begin()));

    // Targets outside the recording are held to its ends, 10000 ms and 0.
    device.Seek(999999);
    EXPECT_EQ(device.Position(), 10000);
    device.Seek(-5);
    EXPECT_EQ(device.Position(), 0);
}

TEST_F(MediaDeviceTest, StopKeepsThePositionAndPlayAtTheEndRewinds) {
    std::string path = wav("a.wav", {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 4000});
    open(path);
    device.Play();
    output->play(1000);
    device.Stop();
    // 1000 frames at 8000 Hz.
    EXPECT_EQ(device.Position(), 125);
    EXPECT_EQ(device.Mode(), MediaMode::Stopped);

    device.Play();
    playToEnd();
    EXPECT_EQ(device.Position(), 500);
    // The rewind happens in Play itself, so the position is 0 before the output has asked for a
    // single frame.
    device.Play();
    EXPECT_EQ(device.Position(), 0);
    auto samples = output->play(100);
    auto expected = samplesOf(path);
    EXPECT_TRUE(std::equal(samples.begin(), samples.end(), expected.begin()));

    // Without auto-rewind a device at its end stays there.
    playToEnd();
    // Switched off only once the device has reached its end again, so the next Play meets exactly
    // that case.
    device.AutoRewind = false;
    device.Play();
    EXPECT_EQ(device.Position(), 500);
    // Playing from the end has nothing left to give and must still come to Stopped.
    playToEnd();
}

TEST_F(MediaDeviceTest, OpeningAnotherFileClosesTheFirstOne) {
    open(wav("long.wav", {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 80000}));
    device.Play();
    output->play(4000);
    // Opened while the first file is still playing, with no Close between. The second differs in
    // rate, channels and length, so any value kept from the first would be noticed.
    open(wav("short.wav", {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 22050, 22050}));
    EXPECT_EQ(device.Mode(), MediaMode::Stopped);
    EXPECT_EQ(device.Position(), 0);
    EXPECT_EQ(device.Length(), 1000);
    EXPECT_EQ(output->opens(), 2);
    EXPECT_EQ(output->channels(), 2);
}

TEST_F(MediaDeviceTest, WithoutAnOpenDeviceOnlyPositionTimeFormatAndCloseWork) {
    EXPECT_EQ(device.Mode(), MediaMode::NotOpen);
    EXPECT_EQ(device.Position(), 0);
    device.setTimeFormatMilliseconds();
    device.Close();
    // Each of these has to throw with the same text. Mode, Position, setTimeFormatMilliseconds and
    // Close have just been called without an error in the same state.
    const std::function<void()> needOpen[] = {[&] { device.Play(); }, [&] { device.Pause(); },
                                              [&] { device.Stop(); }, [&] { device.Seek(0); },
                                              [&] { (void)device.Length(); }};
    for (const auto& op : needOpen) {
        try {
            op();
            ADD_FAILURE() << "no error";
        } catch (const EMCIDeviceError& e) {
            EXPECT_STREQ(e.what(), "No MCI device open");
        }
    }
    // A device closed after use must behave like one that was never opened.
    open(wav("a.wav", {}));
    device.Close();
    EXPECT_EQ(device.Mode(), MediaMode::NotOpen);
    EXPECT_FALSE(output->isOpen());
    EXPECT_THROW(device.Play(), EMCIDeviceError);
}

} // namespace
} // namespace kd2::test
