// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// What the side windows say when something fails: our own words in Slovak, then the system's or
// the library's own text after a colon.
#include "pictures/picture_file.h"
#include "player/media_device.h"
#include "player/media_error.h"
#include "player/no_audio_output.h"
#include "player/wav_fixture.h"
#include "sound/sdl_audio_output.h"
#include "sound/wav_stream.h"
#include "support/temp_dir.h"
#include "viewer/picture_area.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>

namespace kd2::test {
namespace {

// Runs `fail` and gives the text of what it threw.
std::string messageOf(const std::function<void()>& fail) {
    try {
        fail();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(nothing thrown)";
}

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

struct Failure {
    const char* path;
    // Throws what the window would show; gets a scratch directory.
    std::function<void(TempDir&)> fail;
    // Our own words, exact; `then`, when given, is the library's text after them.
    std::function<std::string(TempDir&)> ours;
    std::function<std::string()> then = {};
};

std::string sndfileText(const std::string& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (file) sf_close(file);
    return sf_strerror(nullptr);
}

const Failure Failures[] = {
    {"PictureFileMissing", [](TempDir& d) { readPictureFile(d.file("gone.jpg"), {}, false); },
     [](TempDir& d) {
         return "Obrázok sa nedá otvoriť: " + d.file("gone.jpg") + ": No such file or directory";
     }},
    {"NoPictureDecoder", [](TempDir& d) { PictureArea(nullptr).load(d.file("a.jpg")); },
     [](TempDir& d) { return "Obrázok sa nedá načítať, chýba dekodér obrázkov: " + d.file("a.jpg"); }},
    {"NoSoundFileDecoder",
     [](TempDir& d) {
         MediaDevice device(std::make_unique<NoAudioOutput>());
         device.FileName = d.file("a.wav");
         device.Open();
     },
     [](TempDir&) { return std::string("Zvukový súbor sa nedá otvoriť: chýba dekodér zvukových súborov"); }},
    {"NoSoundOutput",
     [](TempDir& d) {
         writeWav(d.file("a.wav"), {});
         MediaDevice device(std::make_unique<NoAudioOutput>(), readWav);
         device.FileName = d.file("a.wav");
         device.Open();
     },
     [](TempDir&) { return std::string("Zvukové zariadenie sa nedá otvoriť: žiadny zvukový výstup"); }},
    {"SoundFileMissing", [](TempDir& d) { WavStream stream(d.file("gone.wav")); },
     [](TempDir&) { return std::string("Zvukový súbor sa nedá otvoriť: "); },
     [] { return sndfileText("/nonexistent/gone.wav"); }},
    {"SoundFileNotWav",
     [](TempDir& d) {
         writeWav(d.file("aiff.wav"), {SF_FORMAT_AIFF | SF_FORMAT_PCM_16});
         WavStream stream(d.file("aiff.wav"));
     },
     [](TempDir&) { return std::string("Zvukový súbor sa nedá otvoriť: "); },
     [] { return std::string(sf_error_number(SF_ERR_UNRECOGNISED_FORMAT)); }},
    // No sound server and no device: SDL's own text follows ours.
    {"NoSoundDevice",
     [](TempDir&) {
         ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
         SdlAudioOutput output;
         output.open(8000, 1, [](float*, std::size_t) {});
     },
     [](TempDir&) { return std::string("Zvukové zariadenie sa nedá otvoriť: "); },
     [] { return std::string(); }},
};

class WindowMessages : public ::testing::TestWithParam<Failure> {};

TEST_P(WindowMessages, AreSlovakWithTheLibrarysTextAfterAColon) {
    const Failure& f = GetParam();
    TempDir dir;
    std::string message = messageOf([&] { f.fail(dir); });
    std::string ours = f.ours(dir);
    if (!f.then) {
        EXPECT_EQ(message, ours);
        return;
    }
    ASSERT_EQ(message.substr(0, ours.size()), ours) << message;
    std::string theirs = message.substr(ours.size());
    EXPECT_FALSE(theirs.empty()) << "the library's text is missing: " << message;
    if (!f.then().empty()) {
        EXPECT_EQ(theirs, f.then());
    }
}

INSTANTIATE_TEST_SUITE_P(SideWindows, WindowMessages, ::testing::ValuesIn(Failures),
                         [](const auto& info) { return std::string(info.param.path); });

} // namespace
} // namespace kd2::test
