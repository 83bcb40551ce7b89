// SPDX-FileCopyrightText: 2026 The Kodrava 2 developers
// SPDX-License-Identifier: GPL-2.0-or-later

// The support folder as the built tool makes and refuses it: made whole by whichever start comes
// first, never by a call for help; a place that cannot hold it named, with advice that works.
#include "cli/tool.h"

#include "settings/support_files.h"

#include <algorithm>
#include <filesystem>
#include <gmock/gmock.h>
#include <thread>

namespace kd2::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// A user whose HOME holds nothing yet: the support folder is $HOME/.config/kodrava2.
std::vector<std::string> freshUser(const TempDir& home) {
    return {"KODRAVA_HOME=", "XDG_CONFIG_HOME=", "HOME=" + home.path()};
}

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

using SupportFolder = CliTest;

// Plans (each a first start, making the folder from the templates) and installs started together on
// an empty HOME: whichever makes the folder, every plan finds it whole, and nothing else is left.
TEST_F(SupportFolder, PlansRacingInstallsOnAnEmptyHomeAllFindTheFolderWhole) {
    dir.touch("a.JPG");
    constexpr int Rounds = 30, Plans = 40, Installs = 10;
    for (int round = 0; round < Rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        TempDir user;
        std::vector<ToolResult> results(Plans + Installs);
        std::vector<std::thread> starts;
        for (int i = 0; i < Plans + Installs; ++i) {
            // The installs spread among the plans.
            bool install = i % 5 == 2;
            starts.emplace_back([&, i, install] {
                results[static_cast<std::size_t>(i)] =
                    runTool(install ? std::vector<std::string>{"install-support-files"}
                                    : std::vector<std::string>{"plan", dir.path()},
                            "", elsewhere.path(), freshUser(user));
            });
        }
        for (auto& s : starts)
            s.join();
        for (int i = 0; i < Plans + Installs; ++i) {
            const ToolResult& r = results[static_cast<std::size_t>(i)];
            ASSERT_EQ(r.status, 0) << "start " << i << ": " << r.err;
            if (i % 5 != 2) {
                ASSERT_EQ(r.out, "a.JPG >>> Obrazok1.JPG\n") << "start " << i;
            }
        }
        std::string folder = user.file(".config/kodrava2");
        EXPECT_EQ(readFile(folder + "/kd2.for"), installedTemplateText());
        EXPECT_EQ(readFile(folder + "/kd2.sys"), installedSettingsText());
        EXPECT_EQ(namesIn(user.file(".config")), std::vector<std::string>{"kodrava2"});
        EXPECT_EQ(namesIn(folder), (std::vector<std::string>{"kd2.for", "kd2.sys"}));
    }
}

// Asking for help or the version, or a command line that is no command, starts nothing: a fresh
// HOME stays empty.
TEST_F(SupportFolder, HelpVersionAndUsageErrorsMakeNothing) {
    const struct {
        std::vector<std::string> args;
        int status;
    } cases[] = {
        {{"--help"}, 0},
        {{"--version"}, 0},
        {{"plan", "--help"}, 0},
        {{"run", "--help"}, 0},
        {{"undo", "-h"}, 0},
        {{"install-support-files", "--help"}, 0},
        {{"plan", dir.path(), "--start", "many"}, 2},
        {{"undo"}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + (c.args.size() > 1 ? c.args[1] : ""));
        TempDir user;
        ToolResult r = runTool(c.args, "", elsewhere.path(), freshUser(user));
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_THAT(r.err, ::testing::Not(HasSubstr("first start")));
        EXPECT_EQ(user.names(), std::vector<std::string>{});
    }
}

// A support folder that is a file, or a file where a folder on the way should be: the start says
// so and how to make room instead of "missing file, install again", and doing what it says works.
TEST_F(SupportFolder, APlaceThatIsNoFolderIsNamedAndTheAdviceWorks) {
    dir.touch("a.JPG");
    const struct {
        const char* name;
        const char* inTheWay; // below the user's HOME
        std::vector<std::string> args;
    } cases[] = {
        {"the folder, plan", ".config/kodrava2", {"plan", dir.path()}},
        {"the folder, undo", ".config/kodrava2", {"undo", dir.file("a.JPG")}},
        {"the folder, undo --resume", ".config/kodrava2", {"undo", "--resume", dir.file("a.JPG")}},
        {"the folder, install", ".config/kodrava2", {"install-support-files"}},
        {"a folder on the way, plan", ".config", {"plan", dir.path()}},
        {"a folder on the way, install", ".config", {"install-support-files"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir user;
        fs::create_directories(fs::path(user.file(c.inTheWay)).parent_path());
        user.touch(c.inTheWay, "a user's file");
        std::string inTheWay = user.file(c.inTheWay);
        ToolResult r = runTool(c.args, "", elsewhere.path(), freshUser(user));
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, "The support files cannot be kept in " + user.file(".config/kodrava2") + ": " +
                             inTheWay + " is not a folder. Move " + inTheWay +
                             " aside or remove it, then make the support files with: kodrava2 "
                             "install-support-files\n");
        EXPECT_EQ(readFile(inTheWay), "a user's file");
        // As advised.
        fs::rename(inTheWay, inTheWay + ".moved");
        ToolResult installed = runTool({"install-support-files"}, "", elsewhere.path(), freshUser(user));
        EXPECT_EQ(installed.status, 0) << installed.err;
        ToolResult planned = runTool({"plan", dir.path()}, "", elsewhere.path(), freshUser(user));
        EXPECT_EQ(planned.status, 0) << planned.err;
        EXPECT_EQ(planned.out, "a.JPG >>> Obrazok1.JPG\n");
    }
}

// The window says the same, in Slovak, on stderr before its message box (which waits for a user,
// so the tool is stopped after a while).
TEST_F(SupportFolder, TheWindowNamesAPlaceThatIsNoFolder) {
    TempDir user;
    fs::create_directories(user.file(".config"));
    user.touch(".config/kodrava2", "a user's file");
    std::vector<std::string> environment = freshUser(user);
    environment.insert(environment.end(), {"QT_QPA_PLATFORM=offscreen", "LANG=C"});
    ToolResult r = runToolAt("/usr/bin/timeout", {"3", toolPath(), "--quit-when-shown"}, "", elsewhere.path(),
                             environment);
    std::string inTheWay = user.file(".config/kodrava2");
    EXPECT_THAT(r.err, HasSubstr("kodrava2: Pomocné súbory nemôžu byť v " + inTheWay + ": " + inTheWay +
                                 " nie je adresár. Presuňte " + inTheWay +
                                 " inam alebo ho odstráňte a potom pomocné súbory vytvorte príkazom: "
                                 "kodrava2 install-support-files\n"));
    EXPECT_THAT(r.err, ::testing::Not(HasSubstr("Chýba súbor")));
}

// A first start killed while it made the support folder left its staging folder beside it. The next
// start of any kind removes it, whether the folder is still to be made or another start made it
// meanwhile; names alike that the tool does not make, and the same name elsewhere, stay.
TEST_F(SupportFolder, TheNextStartRemovesWhatAKilledFirstStartLeft) {
    dir.touch("a.JPG");
    const std::vector<std::string> noDisplay{"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="};
    const struct {
        const char* name;
        std::vector<std::string> args;
        bool folderMade; // by another start, before this one
    } cases[] = {
        {"plan, a first start", {"plan", dir.path()}, false},
        {"plan, the folder there", {"plan", dir.path()}, true},
        {"install", {"install-support-files"}, false},
        {"install, the folder there", {"install-support-files"}, true},
        {"the window, a first start", {}, false},
    };
    const std::vector<std::string> alike = {".kodrava2-new-Xy7Pq", ".kodrava2-new-Xy7Pq20",
                                            "kodrava2-new-Xy7Pq2", ".kodrava2-old-Xy7Pq2"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir user;
        fs::create_directories(user.file(".config/.kodrava2-new-Xy7Pq2"));
        user.touch(".config/.kodrava2-new-Xy7Pq2/kd2.for", "half written");
        for (const std::string& name : alike)
            fs::create_directories(user.file(".config/" + name));
        user.touch(".config/.kodrava2-new-File01", "a user's file");
        fs::create_directories(user.file(".kodrava2-new-Xy7Pq2"));
        std::vector<std::string> environment = freshUser(user);
        if (c.folderMade) {
            ASSERT_EQ(runTool({"install-support-files"}, "", elsewhere.path(), environment).status, 0);
            fs::create_directories(user.file(".config/.kodrava2-new-Xy7Pq2"));
        }

        environment.insert(environment.end(), noDisplay.begin(), noDisplay.end());
        ToolResult r = runTool(c.args, "", elsewhere.path(), environment);

        std::vector<std::string> expected = alike;
        expected.insert(expected.end(), {".kodrava2-new-File01", "kodrava2"});
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(namesIn(user.file(".config")), expected) << r.err;
        EXPECT_TRUE(fs::is_directory(user.file(".kodrava2-new-Xy7Pq2")));
        EXPECT_EQ(readFile(user.file(".config/kodrava2/kd2.for")), installedTemplateText());
    }
}

} // namespace
} // namespace kd2::test
