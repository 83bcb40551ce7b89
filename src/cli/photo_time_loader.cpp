// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "cli/photo_time_loader.h"

#include "file_system/paths.h"
#include "messages/errors.h"
#include "messages/texts.h"
#include "photo_time_module.h"

#include <climits>
#include <dlfcn.h>
#include <unistd.h>

namespace kd2 {
namespace {

// The folder of the running executable: PATH or argv[0] may name another copy of the tool.
std::string executableFolder() {
    char path[PATH_MAX];
    ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    return length <= 0 ? "." : parentOf(std::string(path, static_cast<std::size_t>(length)));
}

} // namespace

TakenTime loadTakenTime() {
    std::string folder = executableFolder();
    std::string installed = parentOf(folder) + "/lib/kodrava2";
    std::string path = folder + "/" + PhotoTimeModuleFile;
    if (::access(path.c_str(), F_OK) != 0) path = installed + "/" + PhotoTimeModuleFile;
    // Loaded once, and kept to the end of the process: its function is called to the last file.
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* entry = module ? ::dlsym(module, PhotoTimeEntryName) : nullptr;
    if (!entry) throw PlatformError(tr("{0} cannot be loaded: {1}", path, ::dlerror()));
    auto* taken = reinterpret_cast<PhotoTimeEntry*>(entry);
    return [taken](const std::string& file) -> std::optional<WallClockTime> {
        WallClockTime time;
        if (!taken(file.c_str(), &time)) return std::nullopt;
        return time;
    };
}

} // namespace kd2
