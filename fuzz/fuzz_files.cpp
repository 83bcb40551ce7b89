// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// Feeds random bytes to the three files the tool reads: the first byte picks the settings file, the
// line template or a register file; the rest is the file. A fault shows as a sanitizer report or as
// a file lost or changed outside the register's directory, which aborts.
#include "support/scripted_dialogs.h"
#include "file_system/whole_file.h"
#include "main_window/application.h"
#include "settings/support_files.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using kd2::Application;
using kd2::ScriptedDialogs;
using kd2::SupportFiles;

struct Sandbox {
    fs::path root;
    Sandbox() {
        std::string tmpl = (fs::temp_directory_path() / "kd2fuzz-XXXXXX").string();
        root = ::mkdtemp(tmpl.data());
    }
    std::string path(const char* name) const { return (root / name).string(); }
};

void reset(const Sandbox& box) {
    for (const char* dir : {"home", "reg", "sibling"}) {
        fs::remove_all(box.root / dir);
        fs::create_directory(box.root / dir);
    }
    kd2::installSupportFiles({box.path("home")});
    for (const char* name : {"a.JPG", "b.JPG", "c.JPG"}) {
        kd2::writeWholeFile(box.path("reg") + "/" + name, name);
        kd2::writeWholeFile(box.path("sibling") + "/" + name, name);
    }
}

void check(bool ok) {
    if (!ok) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Sandbox box;
    if (size == 0) return 0;
    reset(box);
    std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const int kind = data[0] % 3;
    if (kind == 0) kd2::writeWholeFile(box.path("home") + "/kd2.sys", bytes);
    if (kind == 1) kd2::writeWholeFile(box.path("home") + "/kd2.for", bytes);
    // A register about the directory "reg", with the fuzzed bytes after its first line.
    if (kind == 2) kd2::writeWholeFile(box.path("in.kd2"), box.path("reg") + "\r\n" + bytes);

    ScriptedDialogs dialogs;
    Application app(dialogs, SupportFiles{box.path("home")});
    auto& f = app.form1;
    f.dispatch([&] { f.Timer1.tick(); });
    f.dispatch([&] { f.DirectoryListBox1.setDirectory(box.path("reg")); });
    if (kind == 2) {
        dialogs.fileAnswers = {box.path("in.kd2")};
        f.dispatch([&] { f.Button2.click(); });
    } else {
        dialogs.fileAnswers = {box.path("out.kd2")};
        f.dispatch([&] { f.Button1.click(); });
    }
    f.dispatch([&] { f.Button3.click(); });

    std::size_t files = 0;
    for (const auto& e : fs::directory_iterator(box.root / "reg"))
        files += e.is_regular_file();
    check(files == 3);
    for (const char* name : {"a.JPG", "b.JPG", "c.JPG"})
        check(kd2::readWholeFile(box.path("sibling") + "/" + name) == name);
    return 0;
}
