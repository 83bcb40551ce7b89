// How the tool starts: the command line without any of the window's libraries, the window from its
// module beside the tool or in lib/kodrava2 of an installation.
#include "cli/tool.h"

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

TEST_F(Start, TheCommandLineLoadsNoneOfTheWindowsLibraries) {
    for (const char* verb : {"plan", "run"}) {
        ToolResult r = tool({verb, dir.path()}, {"LD_DEBUG=libs"});
        EXPECT_NE(r.status, -1) << verb;
        // The loader does report what it loads.
        ASSERT_THAT(r.err, HasSubstr("libstdc++")) << verb;
        for (const char* library : {"libkodrava2-window", "libQt6", "libSDL2", "libX11", "libjpeg", "libwmf",
                                    "libemf2svg", "libsndfile"})
            EXPECT_THAT(r.err, Not(HasSubstr(library))) << verb << " loads " << library;
    }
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

} // namespace
} // namespace kd2::test
