// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "player/media_device.h"
#include "player/media_error.h"
#include "player/wav_fixture.h"
#include "sound/sdl_audio_output.h"
#include "sound/wav_stream.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <thread>

namespace kd2::test {
namespace {

using namespace std::chrono_literals;

// The real output on SDL's disk driver, which writes every buffer it plays into a file at the pace
// of a sound card.
class SdlDeviceTest : public ::testing::Test {
  protected:
    TempDir dir;
    std::string sink = dir.file("played.raw");
    // Members are built before SetUp runs, so the output must not settle on its driver before
    // Open. Being declared after dir, the device is also destroyed before the directory goes.
    MediaDevice device{std::make_unique<SdlAudioOutput>(), readWav};

    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", sink.c_str(), 1);
    }
    void open(const WavShape& shape) {
        // Open takes its path from FileName, so the name and the recording must be in place first.
        // Each call reuses the same path and overwrites the earlier recording.
        device.FileName = dir.file("sound.wav");
        writeWav(device.FileName, shape);
        device.Open();
    }
    // Waits for the device's thread to bring about `done`; false when it does not within 20 s.
    static bool waitFor(const std::function<bool()>& done) {
        auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(5ms);
        }
        return true;
    }
    std::vector<float> written() {
        std::string bytes = readFile(sink);
        // The division drops an incomplete sample at the end: 10 bytes give 2 floats, and only 8
        // bytes are copied.
        std::vector<float> samples(bytes.size() / sizeof(float));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
        return samples;
    }
};

TEST_F(SdlDeviceTest, TheSamplesPlayedAreTheFilesSamples) {
    open({SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 44100, 15000});
    auto expected = samplesOf(device.FileName);
    device.Play();
    ASSERT_TRUE(waitFor([&] { return device.Mode() == MediaMode::Stopped; }));
    EXPECT_EQ(device.Position(), device.Length());
    // Closing ends SDL's writing before the sink is read.
    device.Close();

    // SDL keeps writing silence while the device is paused, so the sound starts after some zeros; the
    // recording's first sample is not zero.
    auto played = written();
    // The saw tooth starts at -100/128; if it started at zero, the search below would skip part of
    // the recording.
    ASSERT_NE(expected[0], 0.0f);
    auto start = std::find_if(played.begin(), played.end(), [](float s) { return s != 0.0f; });
    // The three-iterator std::mismatch does not check the end of the played samples, so their
    // number has to be asserted first.
    ASSERT_GE(played.end() - start, static_cast<long>(expected.size()));
    auto diff = std::mismatch(expected.begin(), expected.end(), start);
    EXPECT_EQ(diff.first, expected.end()) << "first difference at sample " << (diff.first - expected.begin());
    EXPECT_TRUE(std::all_of(start + static_cast<long>(expected.size()), played.end(),
                            [](float s) { return s == 0.0f; }));
}

TEST_F(SdlDeviceTest, PlaybackRunsOnItsOwnPauseHoldsSeekMovesAndTheEndRewinds) {
    // 88200 frames at 44100 Hz last 2000 ms, which leaves room to pause and seek before the end.
    open({SF_FORMAT_WAV | SF_FORMAT_FLOAT, 1, 44100, 44100 * 2});
    ASSERT_EQ(device.Length(), 2000);
    device.Play();
    ASSERT_TRUE(waitFor([&] { return device.Position() >= 300; }));

    device.Pause();
    long long held = device.Position();
    // A position already at the end would stand still without any pause, and the check after the
    // sleep would prove nothing.
    EXPECT_LT(held, 2000);
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(device.Position(), held);
    EXPECT_EQ(device.Mode(), MediaMode::Paused);

    // A second Pause resumes playback.
    device.Pause();
    ASSERT_TRUE(waitFor([&] { return device.Position() > held; }));

    device.Seek(1500);
    EXPECT_EQ(device.Mode(), MediaMode::Stopped);
    EXPECT_EQ(device.Position(), 1500);
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(device.Position(), 1500);

    device.Play();
    ASSERT_TRUE(waitFor([&] { return device.Mode() == MediaMode::Stopped; }));
    EXPECT_EQ(device.Position(), 2000);
    device.Play();
    // The device's thread may already have moved on from 0, so the test asks only for a position
    // before the earlier seek target.
    EXPECT_LT(device.Position(), 1500);
    ASSERT_TRUE(waitFor([&] { return device.Position() >= 200; }));
    device.Stop();
    device.Close();
}

TEST_F(SdlDeviceTest, OddShapesPlayAndCloseAndWhatTheOutputCannotTakeIsRefused) {
    // The first shape lasts half a second at 100 Hz, the second a tenth of a second with three
    // channels.
    for (auto shape : {WavShape{SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 100, 50},
                       WavShape{SF_FORMAT_WAVEX | SF_FORMAT_PCM_16, 3, 8000, 800}}) {
        SCOPED_TRACE(shape.rate);
        open(shape);
        device.Play();
        EXPECT_TRUE(waitFor([&] { return device.Mode() == MediaMode::Stopped; }));
        device.Close();
    }
    // The catch block checks that the error carries a message, and the state checks below that a
    // refused Open leaves nothing open.
    try {
        open({SF_FORMAT_WAVEX | SF_FORMAT_PCM_16, 12, 8000, 800});
        ADD_FAILURE() << "twelve channels opened";
    } catch (const EMCIDeviceError& e) {
        EXPECT_STRNE(e.what(), "");
    }
    EXPECT_EQ(device.Mode(), MediaMode::NotOpen);
    EXPECT_EQ(device.Position(), 0);
}

TEST_F(SdlDeviceTest, TheProgramStillEndsOnSigterm) {
    open({});
    // SDL can install handlers of its own for SIGINT and SIGTERM. Passing a null new action only
    // queries the current one, which must still be the default after Open.
    struct sigaction action {};
    ::sigaction(SIGTERM, nullptr, &action);
    EXPECT_EQ(action.sa_handler, SIG_DFL);
    ::sigaction(SIGINT, nullptr, &action);
    EXPECT_EQ(action.sa_handler, SIG_DFL);
}

} // namespace
} // namespace kd2::test
