// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "player/media_device.h"
#include "player/media_error.h"
#include "player/scripted_device.h"
#include "player/wav_fixture.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace kd2::test {
namespace {

// Gives the media device damaged, foreign or extreme WAV files and checks that opening fails with
// a useful text, or that playback ends where the real data ends. Most tests write a good file with
// validWav, damage it on disk and pass it to openError, which turns the thrown error into a
// string. playsToItsEnd then pulls frames through the scripted output, so it needs a file that has
// opened successfully.
class BadInputTest : public ScriptedDeviceTest {
  protected:
    // The text the open failed with; empty when it opened.
    std::string openError(const std::string& path) {
        device.FileName = path;
        try {
            device.Open();
        } catch (const EMCIDeviceError& e) {
            return e.what();
        }
        return {};
    }
    // Plays the open recording to its end, asking for no more frames than `bound`.
    void playsToItsEnd(long long bound) {
        device.Play();
        long long asked = 0;
        // The limit is tested before each chunk of 500, so a bound of 500 permits two chunks and a
        // bound of 100 permits one. A device that never ends leaves the loop still Playing and
        // fails the check below instead of hanging.
        while (device.Mode() == MediaMode::Playing && asked <= bound) {
            output->play(500);
            asked += 500;
        }
        EXPECT_EQ(device.Mode(), MediaMode::Stopped);
        EXPECT_EQ(device.Position(), device.Length());
    }
    // Mono, 16 bits at 8000 Hz: 2 bytes a frame, and the default 8000 frames last one second.
    std::string validWav(const std::string& name, long long frames = 8000) {
        std::string path = dir.file(name);
        writeWav(path, {SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, frames});
        return path;
    }
};

TEST_F(BadInputTest, FilesThatAreNoWavAreRefusedWithTheDecodersText) {
    // Valid sound in another container under a .wav name: the content has to decide, not the
    // extension.
    std::string aiff = dir.file("aiff.wav");
    writeWav(aiff, {SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 1, 8000, 100});
    std::string text = dir.touch("text.wav", "this is not a sound at all, just some words\n");
    std::string empty = dir.file("empty.wav");
    writeFile(empty, "");
    std::string header = validWav("header.wav");
    // 20 bytes end right after the RIFF header (12) and the head of the format chunk (8), before
    // any format data.
    std::filesystem::resize_file(header, 20);

    EXPECT_EQ(openError(aiff),
              std::string("Zvukový súbor sa nedá otvoriť: ") + sf_error_number(SF_ERR_UNRECOGNISED_FORMAT));
    for (const auto& path : {text, empty, header, dir.file("missing.wav"), dir.path()}) {
        std::string error = openError(path);
        EXPECT_FALSE(error.empty()) << path;
        // That text belongs to calls on a closed device; a failed open must give its own reason.
        EXPECT_NE(error, "No MCI device open");
        EXPECT_EQ(device.Mode(), MediaMode::NotOpen);
        EXPECT_EQ(device.Position(), 0);
    }
}

TEST_F(BadInputTest, AFailedOpenLeavesTheEarlierFileClosed) {
    std::string good = validWav("good.wav");
    ASSERT_EQ(openError(good), "");
    // The good file is playing when the bad one is opened, so the failed open also has to shut the
    // running output.
    device.Play();
    EXPECT_FALSE(openError(dir.touch("bad.wav", "nope")).empty());
    EXPECT_FALSE(output->isOpen());
    EXPECT_THROW(device.Play(), EMCIDeviceError);
}

TEST_F(BadInputTest, TruncatedDataEndsWhereTheFileEnds) {
    std::string path = validWav("cut.wav", 80000);
    // Behind the 44 header bytes, 20001 bytes hold 10000 whole samples and one stray byte.
    std::filesystem::resize_file(path, 44 + 20001); // half a sample at the cut
    ASSERT_EQ(openError(path), "");
    playsToItsEnd(80000);
}

TEST_F(BadInputTest, AHeaderClaimingMoreDataThanThereIsPlaysWhatThereIs) {
    std::string path = validWav("lying.wav", 8000);
    std::string bytes = readFile(path);
    std::size_t data = bytes.find("data");
    ASSERT_NE(data, std::string::npos);
    std::uint32_t claimed = 100000000;
    // The chunk's size is the 32-bit number right after its "data" tag. Only 16000 bytes really
    // follow, one second of sound, hence the limit of 1000 ms below.
    std::memcpy(bytes.data() + data + 4, &claimed, 4);
    writeFile(path, bytes);
    ASSERT_EQ(openError(path), "");
    EXPECT_LE(device.Length(), 1000);
    playsToItsEnd(16000);
}

TEST_F(BadInputTest, ARecordingOfNoFramesHasLengthZeroAndEndsAtOnce) {
    std::string path = validWav("none.wav", 0);
    ASSERT_EQ(openError(path), "");
    EXPECT_EQ(device.Length(), 0);
    playsToItsEnd(500);
    // Any target beyond the end is held to the length, which is 0 here.
    device.Seek(1000);
    EXPECT_EQ(device.Position(), 0);
    device.Play();
    playsToItsEnd(500);
}

TEST_F(BadInputTest, ARecordingOfHoursOpensAtOnceAndSeeksToItsEnd) {
    // Three hours at a low rate keep the fixture small; the reading is the same as at any rate.
    std::string path = dir.file("hours.wav");
    writeWav(path, {SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 1, 100, 3 * 3600 * 100 + 50});
    ASSERT_EQ(openError(path), "");
    EXPECT_EQ(device.Length(), 3 * 3600 * 1000 + 500);
    // At 100 Hz a frame lasts 10 ms, so 300 ms past the third hour is frame 3 * 3600 * 100 + 30,
    // with 20 frames left to play.
    device.Seek(3 * 3600 * 1000 + 300);
    EXPECT_EQ(device.Position(), 3 * 3600 * 1000 + 300);
    auto expected = samplesOf(path, 3 * 3600 * 100 + 30);
    device.Play();
    auto played = output->play(10);
    EXPECT_TRUE(std::equal(played.begin(), played.end(), expected.begin()));
    playsToItsEnd(100);
}

} // namespace
} // namespace kd2::test
