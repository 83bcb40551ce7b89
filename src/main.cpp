// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

#include "cli/command_line.h"
#include "cli/open_folder.h"
#include "file_system/entries.h"
#include "file_system/program_files.h"
#include "file_system/whole_file.h"
#include "file_system/whole_folder.h"
#include "messages/texts.h"
#include "settings/first_start.h"
#include "window_module.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

// The folder beside bin/ of an installation.
std::string installedFolder(const std::string& executableFolder, const char* below) {
    return executableFolder.substr(0, executableFolder.rfind('/')) + below;
}

// The message catalogue lies in share/locale beside bin/ when installed, and in locale/ beside the
// executable in the build tree. A place counts only where the catalogue itself is: beside
// /usr/bin/kodrava2 stands /usr/bin/locale, which is glibc's program of that name.
std::string catalogueFolder() {
    std::string folder = kd2::executableFolder();
    std::string installed = installedFolder(folder, "/share/locale");
    for (const std::string& place : {installed, folder + "/locale"})
        if (kd2::regularFileExists(kd2::messageCatalogueFile(place))) return place;
    return installed;
}

// The window, with Qt and everything else only it needs, is a module of its own, so that the
// command line starts without loading any of that. It lies beside the executable in the build tree,
// and in lib/kodrava2 beside bin/ when installed. `directory` is where the window starts; empty: the
// process's current directory.
int runWindowModule(int argc, char** argv, const std::string& directory = {}) {
    std::string folder = kd2::executableFolder();
    std::string installed = installedFolder(folder, "/lib/kodrava2");
    for (const std::string& place : {folder, installed}) {
        std::string path = place + "/" + kd2::WindowModuleFile;
        if (!kd2::anyEntryAt(path)) continue;
        void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        void* entry = module ? ::dlsym(module, kd2::WindowEntryName) : nullptr;
        if (!entry) {
            std::fprintf(stderr, "kodrava2: %s\n",
                         kd2::tr("cannot load the window from {0}: {1}", path, ::dlerror()).c_str());
            return 2;
        }
        return reinterpret_cast<kd2::WindowEntry*>(entry)(argc, argv, directory.c_str());
    }
    std::fprintf(
        stderr, "kodrava2: %s\n",
        kd2::tr("the window cannot open: {0} is in neither {1} nor {2}; install the tool again, or use the "
                "command line: kodrava2 --help",
                kd2::WindowModuleFile, folder, installed)
            .c_str());
    return 2;
}

// A user's first start, in the window or on the command line: the support folder does not exist yet,
// and is made from the templates that came with the tool. Said once, as it happens only once. Every
// start first clears away what a first start killed while it made the folder left beside it.
void createSupportFolderOnFirstStart() {
    kd2::SupportFiles files;
    try {
        files = kd2::SupportFiles::fromEnvironment();
    } catch (const std::exception&) {
        return; // no folder to make: the start itself says why
    }
    kd2::removeStagingLeftovers(files.directory);
    if (!kd2::isFirstStart(files)) return;
    kd2::SupportTemplates templates = kd2::supportTemplatesBeside(kd2::executableFolder());
    try {
        if (templates.folder.empty())
            std::fprintf(stderr, "kodrava2: %s\n", kd2::missingTemplatesText(files, templates).c_str());
        else if (kd2::createSupportFolderFromTemplates(files, templates.folder))
            std::fprintf(stderr, "kodrava2: %s\n",
                         kd2::tr("first start: made the support folder {0} from the templates in {1}",
                                 files.directory, templates.folder)
                             .c_str());
    } catch (const std::exception& e) {
        // The start's own check then refuses, naming what is missing.
        std::fprintf(stderr, "kodrava2: %s\n", e.what());
    }
}

} // namespace

// With a verb the tool is the command line; without one (or with a developer switch of the window,
// which begins with "--screenshot" or "--quit-when-shown") it opens the main window, and with a folder
// as its only word, the main window in that folder.
int main(int argc, char** argv) {
    if (kd2::answerVersionQuery(argc, argv)) return 0;
    kd2::useMessageCatalogue(catalogueFolder());
    if (kd2::namesAFolder(argc, argv)) {
        // Refused before the first start, as every word that is no command makes nothing.
        std::optional<std::string> folder = kd2::folderToOpen(argv[1]);
        if (!folder) return 2;
        createSupportFolderOnFirstStart();
        return runWindowModule(argc, argv, *folder);
    }
    bool window = argc <= 1 || std::strcmp(argv[1], "--screenshot") == 0 ||
                  std::strcmp(argv[1], "--quit-when-shown") == 0;
    if (window) {
        createSupportFolderOnFirstStart();
        return runWindowModule(argc, argv);
    }
    // Only once the words are parsed: a call for help, or words that are no command, make nothing.
    return kd2::runCommandLine(argc, argv, createSupportFolderOnFirstStart);
}
