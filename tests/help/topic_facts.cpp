// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "help/topic_facts.h"

#include <algorithm>
#include <cstdio>

namespace kd2::test {
namespace {

class SizedPicture : public Picture {
  public:
    SizedPicture(int width, int height) : width_(width), height_(height) {}
    int width() const override { return width_; }
    int height() const override { return height_; }

  private:
    int width_, height_;
};

// Silence of the length its file holds as a number of seconds, at 8 kHz.
class SilentRecording : public SoundFile {
  public:
    // Takes frames, not seconds; the caller has already multiplied by the rate.
    explicit SilentRecording(long long frames) : frames_(frames) {}
    long long frames() const override { return frames_; }
    int rate() const override { return 8000; }
    int channels() const override { return 1; }
    std::size_t read(float* out, std::size_t count) override {
        // Gives no more than is left: at frame 7900 of 8000, a request for 512 yields 100, and the
        // next one yields 0, the end of the recording.
        auto n = static_cast<std::size_t>(std::min<long long>(static_cast<long long>(count), frames_ - at_));
        std::fill(out, out + n, 0.0f);
        at_ += static_cast<long long>(n);
        return n;
    }
    bool seek(long long frame) override {
        at_ = frame;
        return true;
    }

  private:
    long long frames_, at_ = 0;
};

} // namespace

std::string singleSpaced(const std::string& caption) {
    std::string out;
    for (char c : caption) {
        // Dropped before blanks are looked at, so the blanks on both sides of a "&" also become
        // one: "a & b" gives "a b".
        if (c == '&') continue;
        if (c == ' ' && !out.empty() && out.back() == ' ') continue;
        out.push_back(c);
    }
    return out;
}

std::string topicText(std::string_view caption) {
    for (std::size_t i = 0; i < HelpTopicCount; ++i)
        if (helpTopics[i].caption == caption) return std::string(helpText(i));
    // The empty text returned after this lets the caller go on, and its search for words then
    // fails as well.
    ADD_FAILURE() << "no topic " << caption;
    return {};
}

LoadedPicture SizedPictures::load(const std::string& path, const DecodeProgress& progress, bool) const {
    int width = 0, height = 0;
    // A path without a slash is used whole, since npos + 1 is 0.
    std::string name = path.substr(path.find_last_of('/') + 1);
    // Both numbers must be read: "1000x800.jpg" gives 1000 and 800, while a name without a size
    // throws like a picture that cannot be loaded.
    if (std::sscanf(name.c_str(), "%dx%d.", &width, &height) != 2) throw PictureError("no size in " + name);
    auto picture = std::make_shared<SizedPicture>(width, height);
    // Decoded in two halves, as a decoder reports its rows.
    if (progress) {
        progress(*picture, {0, 0, width, height / 2});
        // The second half takes the remaining rows, so an odd height is covered too: 31 rows are
        // reported as 15 and 16.
        progress(*picture, {0, height / 2, width, height - height / 2});
    }
    return {picture, {}};
}

void TopicFacts::SetUp() {
    FormTest::SetUp();
    form().usePrinter(printer);
    // Builds one recorder for each window; a call only appends the name to `opened`.
    auto note = [this](const char* window) { return [this, window] { opened.push_back(window); }; };
    form().sideWindows = {note("help"), note("about"), note("viewer"), note("player")};
}

Devices TopicFacts::devices() {
    auto output = std::make_unique<ScriptedAudioOutput>();
    // Taken before the pointer is moved into the result, since `output` is empty afterwards.
    sound = output.get();
    SoundFileReader silence = [](const std::string& path) -> std::unique_ptr<SoundFile> {
        // A file holding "75" becomes 75 * 8000 = 600000 frames; contents that are not a number
        // make stoll() throw.
        return std::make_unique<SilentRecording>(std::stoll(readFile(path)) * 8000);
    };
    return {&pictures, std::move(silence), std::move(output)};
}

void says(std::string_view caption, const std::string& words) {
    // The words must stand in the topic as one unbroken run, line breaks included. A failure is
    // recorded and the test goes on.
    EXPECT_NE(topicText(caption).find(words), std::string::npos)
        << "the topic " << caption << " no longer says: " << words;
}

void TopicFacts::saveRegister(const std::string& path) {
    dialogs.fileAnswers.push_back(path);
    act([&] { form().Button1.click(); });
}

void TopicFacts::importRegister(const std::string& path) {
    dialogs.fileAnswers.push_back(path);
    act([&] { form().Button2.click(); });
}

void TopicFacts::renameByHand(const TempDir& d, const char* from, const char* to) {
    ASSERT_EQ(std::rename(d.file(from).c_str(), d.file(to).c_str()), 0) << from;
}

std::string TopicFacts::recording(const TempDir& d, const std::string& name, int seconds) {
    // The number written here is what the reader in devices() turns back into a length.
    return d.touch(name, std::to_string(seconds));
}

} // namespace kd2::test
