// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "gui/deferred_sound.h"

#include "controls/errors.h"
#include "controls/texts.h"
#include "sound_module.h"

#include <dlfcn.h>
#include <string>

namespace kd2::gui {
namespace {

// The folder of the module (or program) this code was linked into: the window module's.
std::string ownFolder() {
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&ownFolder), &info) == 0 || !info.dli_fname) return ".";
    std::string path = info.dli_fname;
    auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

const SoundModule& soundModule() {
    static const SoundModule module = [] {
        std::string path = ownFolder() + "/" + SoundModuleFile;
        void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        void* entry = handle ? ::dlsym(handle, SoundEntryName) : nullptr;
        if (!entry) throw PlatformError(tr("The sound cannot be loaded from {0}: {1}", path, ::dlerror()));
        return reinterpret_cast<SoundEntry*>(entry)();
    }();
    return module;
}

class DeferredAudioOutput : public AudioOutput {
  public:
    void open(int rate, int channels, Source source) override {
        if (!output_) output_ = soundModule().makeOutput();
        output_->open(rate, channels, std::move(source));
    }
    void resume() override {
        if (output_) output_->resume();
    }
    void pause() override {
        if (output_) output_->pause();
    }
    void close() override {
        if (output_) output_->close();
    }

  private:
    std::unique_ptr<AudioOutput> output_;
};

} // namespace

std::unique_ptr<AudioOutput> deferredAudioOutput() {
    return std::make_unique<DeferredAudioOutput>();
}

SoundFileReader deferredWavReader() {
    return [](const std::string& path) { return soundModule().readWav(path); };
}

} // namespace kd2::gui
