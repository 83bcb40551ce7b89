// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "cli/photo_time_loader.h"

#include "file_system/paths.h"
#include "file_system/program_files.h"
#include "messages/errors.h"
#include "messages/texts.h"
#include "photo_time_module.h"

#include <dlfcn.h>

namespace kd2 {
TakenTime loadTakenTime() {
    std::string path = programFile(PhotoTimeModuleFile, "/lib/kodrava2");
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
