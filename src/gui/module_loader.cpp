// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "gui/module_loader.h"

#include "messages/errors.h"
#include "messages/texts.h"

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

} // namespace

void* moduleEntry(const char* file, const char* entry) {
    std::string path = ownFolder() + "/" + file;
    // A module loaded once stays: dlopen of the same path hands back the same handle.
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    void* found = handle ? ::dlsym(handle, entry) : nullptr;
    if (!found) throw PlatformError(tr("{0} cannot be loaded: {1}", path, ::dlerror()));
    return found;
}

} // namespace kd2::gui
