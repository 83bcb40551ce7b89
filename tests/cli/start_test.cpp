// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// How the tool starts: the command line without any of the window's libraries, the window from its
// module beside the tool or in lib/kodrava2 of an installation.
#include "cli/tool.h"

#include "settings/support_files.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace kd2::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

namespace fs = std::filesystem;

class Start : public CliTest {
  protected:
    // A copy of the tool at `place` (made with its folders), and of its window module at `module`
    // unless that is empty.
    std::string copyTool(const std::string& place, const std::string& module = {}) const {
        fs::path built(toolPath());
        fs::create_directories(fs::path(place).parent_path());
        fs::copy_file(built, place);
        if (!module.empty()) {
            fs::create_directories(fs::path(module).parent_path());
            fs::copy_file(built.parent_path() / "libkodrava2-window.so", module);
        }
        return place;
    }
    // No display, so that a window that does load says so and ends.
    const std::vector<std::string> noDisplay{"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="};
};

// A window started in a directory that has since been removed has no directory to begin in: it says
// so on stderr (in Slovak, as the window speaks) and in a message box, which waits for a user, so the
// tool is stopped after a while; as the command line says it, instead of ending on an uncaught error.
TEST_F(Start, AWindowStartedInARemovedDirectorySaysSo) {
    std::string gone = dir.file("gone");
    ToolResult r =
        runToolAt("/bin/sh",
                  {"-c", "mkdir \"$1\" && cd \"$1\" && rmdir \"$1\" && exec timeout 3 \"$2\" \"$3\"", "sh",
                   gone, toolPath(), "--quit-when-shown"},
                  home.path(), dir.path(), {"QT_QPA_PLATFORM=offscreen"});
    EXPECT_THAT(r.err, HasSubstr("kodrava2: Aktuálny adresár sa nedá prečítať: .: "));
    EXPECT_THAT(r.err, Not(HasSubstr("terminate")));
}

TEST_F(Start, TheCommandLineLoadsNoneOfTheWindowsLibraries) {
    for (const char* verb : {"plan", "run"}) {
        ToolResult r = tool({verb, dir.path()}, {"LD_DEBUG=libs"});
        EXPECT_NE(r.status, -1) << verb;
        // The loader does report what it loads.
        ASSERT_THAT(r.err, HasSubstr("libstdc++")) << verb;
        for (const char* library : {"libkodrava2-window", "libQt6", "libSDL2", "libX11", "libjpeg", "libwmf",
                                    "libemf2svg", "libsndfile", "libkodrava2-photo-time", "libexiv2"})
            EXPECT_THAT(r.err, Not(HasSubstr(library))) << verb << " loads " << library;
    }
}

// The window's start loads what the main window shows: not the player's sound stack nor the viewer's
// decoders, which their windows load when first needed, nor any of Qt's image or icon plugins.
TEST_F(Start, TheWindowStartsWithoutTheLibrariesOnlyItsSideWindowsOrPluginsNeed) {
    dir.touch("a.JPG");
    ToolResult r = runTool({"--quit-when-shown"}, home.path(), dir.path(),
                           {"LD_DEBUG=libs", "QT_QPA_PLATFORM=offscreen"});
    EXPECT_EQ(r.status, 0) << r.err;
    // The loader does report what it loads.
    ASSERT_THAT(r.err, HasSubstr("libkodrava2-window"));
    for (const char* library :
         {"libkodrava2-sound", "libkodrava2-pictures", "libSDL2", "libsndfile", "libwmf", "libemf2svg",
          "libjpeg", "/imageformats/", "/iconengines/", "libkodrava2-photo-time", "libexiv2"})
        EXPECT_THAT(r.err, Not(HasSubstr(library))) << "the window's start loads " << library;
}

TEST_F(Start, WithoutItsWindowModuleTheToolSaysSoInOneLineAndItsCommandLineStillWorks) {
    TempDir alone;
    std::string tool = copyTool(alone.file("kodrava2"));
    ToolResult window = runToolAt(tool, {}, home.path(), elsewhere.path(), noDisplay);
    EXPECT_EQ(window.status, 2);
    EXPECT_EQ(window.out, "");
    EXPECT_EQ(std::count(window.err.begin(), window.err.end(), '\n'), 1) << window.err;
    EXPECT_THAT(window.err, HasSubstr("libkodrava2-window.so"));
    EXPECT_THAT(window.err, HasSubstr(alone.path()));
    EXPECT_THAT(window.err, HasSubstr("kodrava2 --help"));
    ToolResult version = runToolAt(tool, {"--version"}, home.path(), elsewhere.path());
    EXPECT_EQ(version.status, 0) << version.err;
    EXPECT_THAT(version.out, HasSubstr("kodrava2"));
}

// As installed: bin/kodrava2 finds lib/kodrava2/libkodrava2-window.so, wherever PATH points.
TEST_F(Start, AnInstalledToolFindsItsWindowModuleInLibBesideBin) {
    TempDir prefix;
    std::string tool =
        copyTool(prefix.file("bin/kodrava2"), prefix.file("lib/kodrava2/libkodrava2-window.so"));
    ToolResult r = runToolAt(tool, {}, home.path(), elsewhere.path(), noDisplay);
    // The window's own start ran: it found no display.
    EXPECT_EQ(r.status, 2);
    EXPECT_THAT(r.err, HasSubstr("no display"));
    EXPECT_THAT(r.err, Not(HasSubstr("libkodrava2-window.so")));
}

// A user's first start: no support folder at all. It is made from the templates that came with the
// tool (beside it in the build tree, in share/kodrava2 beside bin/ when installed), said once on
// stderr, and the start goes on, in the window as on the command line.
TEST_F(Start, AFirstStartMakesTheSupportFolderFromTheTemplatesThatCameWithTheTool) {
    TempDir prefix;
    std::string installed =
        copyTool(prefix.file("bin/kodrava2"), prefix.file("lib/kodrava2/libkodrava2-window.so"));
    fs::copy(fs::path(toolPath()).parent_path() / "share", prefix.file("share"), fs::copy_options::recursive);
    dir.touch("a.JPG");
    const struct {
        const char* name;
        std::string program;
        std::vector<std::string> args;
        int status;
        std::string out;
    } cases[] = {
        {"plan, build tree", toolPath(), {"plan", dir.path()}, 0, "a.JPG >>> Obrazok1.JPG\n"},
        {"plan, installed", installed, {"plan", dir.path()}, 0, "a.JPG >>> Obrazok1.JPG\n"},
        {"window, installed", installed, {}, 2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir config;
        std::string folder = config.file("deeper/kodrava2");
        ToolResult first = runToolAt(c.program, c.args, folder, elsewhere.path(), noDisplay);
        EXPECT_EQ(first.status, c.status) << first.err;
        EXPECT_EQ(first.out, c.out);
        EXPECT_THAT(first.err, HasSubstr("first start: made the support folder " + folder));
        EXPECT_EQ(readFile(folder + "/kd2.for"), installedTemplateText());
        EXPECT_EQ(readFile(folder + "/kd2.sys"), installedSettingsText());
        // Nothing else is left beside it.
        EXPECT_EQ(config.names(), std::vector<std::string>{"deeper"});
        ToolResult again = runToolAt(c.program, c.args, folder, elsewhere.path(), noDisplay);
        EXPECT_EQ(again.out, c.out);
        EXPECT_THAT(again.err, Not(HasSubstr("first start")));
    }
}

// A folder that exists but lacks a file is a damaged installation, not a first start: the start is
// refused as always, and the folder is left as it was.
TEST_F(Start, AnIncompleteSupportFolderIsRefusedAndLeftAsItWas) {
    dir.touch("a.JPG");
    const struct {
        const char* kept;
        std::vector<std::string> missing;
    } cases[] = {{"kd2.sys", {"kd2.for"}}, {"kd2.for", {"kd2.sys"}}, {nullptr, {"kd2.for", "kd2.sys"}}};
    for (const auto& c : cases) {
        TempDir folder;
        if (c.kept) fs::copy_file(home.file(c.kept), folder.file(c.kept));
        ToolResult r = runTool({"plan", dir.path()}, folder.path(), elsewhere.path());
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_THAT(r.err, Not(HasSubstr("first start")));
        for (const std::string& name : c.missing)
            EXPECT_THAT(r.err, HasSubstr("Chýba súbor " + name + "!!!.")) << r.err;
        EXPECT_EQ(folder.names(), c.kept ? std::vector<std::string>{c.kept} : std::vector<std::string>{});
    }
}

// A tool copied without its templates makes no folder: the start says what is missing, naming the
// template where an installation keeps it, or where the folder of templates beside the tool lacks it.
TEST_F(Start, WithoutTemplatesAFirstStartIsRefused) {
    const struct {
        const char* name;
        const char* keptTemplate; // in share/kodrava2 beside the tool
        std::vector<std::string> missing;
    } cases[] = {
        {"no templates", nullptr, {"prefix/share/kodrava2/kd2.for", "prefix/share/kodrava2/kd2.sys"}},
        {"the settings' only", "kd2.sys", {"prefix/bin/share/kodrava2/kd2.for"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir alone, config;
        std::string tool = copyTool(alone.file("prefix/bin/kodrava2"));
        if (c.keptTemplate) {
            fs::create_directories(alone.file("prefix/bin/share/kodrava2"));
            fs::copy_file(home.file(c.keptTemplate),
                          alone.file("prefix/bin/share/kodrava2/" + std::string(c.keptTemplate)));
        }
        std::string folder = config.file("kodrava2");
        ToolResult r = runToolAt(tool, {"plan", dir.path()}, folder, elsewhere.path());
        EXPECT_EQ(r.status, 2);
        std::string missing;
        for (const std::string& path : c.missing)
            missing += (missing.empty() ? "" : ", ") + alone.file(path);
        EXPECT_THAT(r.err, HasSubstr("kodrava2: first start: the support folder " + folder +
                                     " cannot be made without its templates; missing: " + missing +
                                     ". Install the tool again, or make the support files with: kodrava2 "
                                     "install-support-files\n"));
        EXPECT_THAT(r.err, HasSubstr("Chýba súbor kd2.for!!!."));
        EXPECT_THAT(r.err, HasSubstr("kodrava2 install-support-files"));
        EXPECT_FALSE(fs::exists(folder));
    }
}

} // namespace
} // namespace kd2::test
