// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The sound and pictures modules as the window loads them: their errors reach the window's handlers
// as the types those catch, across the module boundary.
#include "pictures_module.h"
#include "player/media_error.h"
#include "sound_module.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace kd2::test {
namespace {

void* entryOf(const char* path, const char* name) {
    void* handle = ::dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!handle) ADD_FAILURE() << ::dlerror();
    return handle ? ::dlsym(handle, name) : nullptr;
}

TEST(LoadedModules, APictureThatCannotBeOpenedIsAPictureError) {
    auto* entry = reinterpret_cast<PicturesEntry*>(entryOf(KODRAVA_PICTURES_MODULE, PicturesEntryName));
    ASSERT_NE(entry, nullptr);
    TempDir dir;
    EXPECT_THROW(entry()->load(dir.file("missing.jpg"), {}, false), PictureError);
    EXPECT_THROW(entry()->load(dir.file("picture.xyz"), {}, false), PictureError);
}

TEST(LoadedModules, ARecordingThatCannotBeOpenedIsAMediaError) {
    auto* entry = reinterpret_cast<SoundEntry*>(entryOf(KODRAVA_SOUND_MODULE, SoundEntryName));
    ASSERT_NE(entry, nullptr);
    TempDir dir;
    dir.touch("empty.wav");
    EXPECT_THROW(entry().readWav(dir.file("missing.wav")), EMCIDeviceError);
    EXPECT_THROW(entry().readWav(dir.file("empty.wav")), EMCIDeviceError);
    EXPECT_NE(entry().makeOutput(), nullptr);
}

} // namespace
} // namespace kd2::test
